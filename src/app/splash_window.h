#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// The splash window shown while the program starts: a borderless 358 x 211
// window centred on the screen with the product logo, the school logo (school
// edition only) and a progress bar that runs from 10 to 100 in steps of 18.
class TfrmSplash : public QWidget {
    Q_OBJECT
public:
    static constexpr int Step = 18;

    explicit TfrmSplash(QWidget* parent = nullptr);
    ~TfrmSplash() override;

    // The splash of the running start-up, nullptr when there is none.
    static TfrmSplash* instance();
    // Steps the bar of the running start-up and repaints it; nothing without a splash.
    static void stepCurrent();

    void setProgress(int value);
    // Adds one step to the bar and repaints it.
    void step();
    int progress() const;

    QLabel* imgMarvane;
    QLabel* imgSchool;
    QProgressBar* ProgressBar1;
};

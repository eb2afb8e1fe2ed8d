#pragma once

#include <QLabel>

// A label that reacts to a click, for the web-address and e-mail links and the
// clickable logos. With link style it reads as a link (underlined, link colour,
// pointing hand).
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text = QString(), QWidget* parent = nullptr);

    // Underlined text in the link colour.
    void setLinkStyle(bool on);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

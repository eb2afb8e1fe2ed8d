#pragma once

#include "common/money.h"
#include "common/number_symbols.h"
#include "common/scaled_decimal.h"

#include <QLineEdit>

// The numeric entry field of the program's forms (money, percentages, rates,
// counts and days). While it has the focus it holds the plain number and lets
// the user type only what makes a number; without the focus it shows the value
// formatted for its MaskType in the system's number format. The value is kept
// within MinimumValue..MaximumValue (unless the two are equal) and rounded half
// to even to DecimalPlaces; a number with more whole digits than money is
// stored with cannot be typed or pasted. Ctrl+V pastes a number, Ctrl+C copies
// the text.
class TVornMask : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(TMaskType MaskType READ maskType WRITE setMaskType)
    Q_PROPERTY(int DecimalPlaces READ decimalPlaces WRITE setDecimalPlaces)
    Q_PROPERTY(double MinimumValue READ minimumValue WRITE setMinimumValue)
    Q_PROPERTY(double MaximumValue READ maximumValue WRITE setMaximumValue)
    Q_PROPERTY(int MaximumLength READ maximumLength WRITE setMaximumLength)
    Q_PROPERTY(double NumericValue READ numericValue WRITE setNumericValue NOTIFY changed)
    Q_PROPERTY(bool ShowZero READ showZero WRITE setShowZero)
    Q_PROPERTY(bool Autosize READ autosize WRITE setAutosize)
public:
    enum TMaskType { mtPercent, mtCurrency, mtNumber, mtNone };
    Q_ENUM(TMaskType)

    explicit TVornMask(QWidget* parent = nullptr);

    TMaskType maskType() const { return m_maskType; }
    void setMaskType(TMaskType type);
    // 0..ScaledDecimal::MaxPlaces; 0 means whole numbers.
    int decimalPlaces() const { return m_value.places(); }
    void setDecimalPlaces(int places);
    double minimumValue() const { return m_minimum; }
    void setMinimumValue(double minimum);
    double maximumValue() const { return m_maximum; }
    void setMaximumValue(double maximum);
    // The most characters while editing; 0 means no limit.
    int maximumLength() const { return m_maximumLength; }
    void setMaximumLength(int length) { m_maximumLength = qMax(0, length); }
    bool showZero() const { return m_showZero; }
    void setShowZero(bool show);
    bool autosize() const { return m_autosize; }
    void setAutosize(bool autosize);

    double numericValue() const { return m_value.toDouble(); }
    // Limits and rounds the value, then shows it.
    void setNumericValue(double value);
    // The value as money, exact from the decimal text (never through a double).
    Money moneyValue() const { return m_value.toMoney(); }
    void setMoneyValue(Money amount);
    // The value exactly as the control holds it.
    ScaledDecimal decimalValue() const { return m_value; }

    // Whether the negative sign may be typed.
    bool negativeAllowed() const { return m_negativeAllowed; }
    // The regional symbols read when the control was created.
    const NumberSymbols& symbols() const { return m_symbols; }
    // The text shown without the focus for the current value.
    QString formattedText() const;
    // The text shown while editing: the shortest plain form of the value.
    QString editingText() const;

signals:
    // The text changed; numericValue() already holds the new value.
    void changed();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void textWasChanged(const QString& text);
    ScaledDecimal valueOfText(const QString& text) const;
    ScaledDecimal limited(ScaledDecimal value) const;
    bool hasBounds() const { return m_minimum != m_maximum; }
    bool acceptsCharacter(QChar typed) const;
    bool roomForOneMore() const;
    QString textAfterTyping(const QString& typed) const;
    bool withinStoredRange(const QString& candidate) const;
    void pasteNumber();
    void showValue();
    void replaceText(const QString& text);

    NumberSymbols m_symbols = NumberSymbols::system();
    TMaskType m_maskType = mtPercent;
    ScaledDecimal m_value = ScaledDecimal(0, 2);
    double m_minimum = 0;
    double m_maximum = 0;
    int m_maximumLength = 0;
    bool m_showZero = true;
    bool m_autosize = true;
    bool m_negativeAllowed = false;
    bool m_showingValue = false;
    bool m_editing = false;
};

#pragma once
// The fixed-point number edit: the text always has Decimals decimals; digits typed in the
// integer part shift in from the right like on a calculator, digits in the decimals
// overwrite, and no key breaks the format (deleting a decimal shifts a zero in from the
// right, the separator is never deleted, the last integer digit becomes 0). The separator is
// the process's decimal separator; the character before the last Decimals ones is taken as
// the separator, whatever it is.

#include <QLineEdit>

#include <functional>

class TTlxEdit : public QLineEdit {
public:
    explicit TTlxEdit(QWidget* AParent = nullptr);

    int Decimals() const { return FDecimals; }
    // Clamped to 0..9; reformats the text.
    void SetDecimals(int AValue);
    double MinValue() const { return FMinValue; }
    void SetMinValue(double AValue) { FMinValue = AValue; }
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double AValue) { FMaxValue = AValue; }
    // The text read as a number; a text that is none raises EConvertError.
    double Value() const;
    void SetValue(double AValue);
    bool AutoSelect = true;
    // Leaving the field with a value out of the bounds (when they differ).
    std::function<void(TTlxEdit*)> OnInvalidEntry;

    // The rules, for the duration field that refines them: the separator's index (-1 without
    // decimals), and the deletion of the character before (ABackspace) or after the caret.
    int IndexSeparateur() const;
    void SupprimerCaractere(bool ABackspace);
    void SupprimerSelection();
    // Feeds one character through the key rules.
    virtual void TraiterCaractere(QChar ACar);

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;
    void focusInEvent(QFocusEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;
    virtual void Sortie();
    // Value, 0 for a text that is none: the format change and the exit check must not throw
    // out of a key or focus event for a field emptied by the user.
    double ValeurOuZero() const;
    void Couper();
    void Coller();

    int FDecimals = 2;
    double FMinValue = 0;
    double FMaxValue = 0;
};

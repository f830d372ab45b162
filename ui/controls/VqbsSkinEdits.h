#pragma once
// The library's edit fields, combo box and scroll box: Qt's controls wrapped with a skin holder
// and the library's corner region, and a few behaviours of their own: the caret goes back to
// the start when a field loses the focus, the plain edit has a French context menu built on the
// library's popup menu, the numeric edit takes "." as decimal separator and reports values out
// of its range, and the combo box drops a list as wide as its widest item.

#include "ui/controls/ControleSkinne.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QSpinBox>

#include <functional>

class TVqSkinPopupMenu;

// Selects no entry, then empties the list.
void ViderComboBox(QComboBox& ACombo);

// The combo box's drop-down list: the library's scroll bar, a white background.
class TVqbsPopupListBox : public QListView {
public:
    explicit TVqbsPopupListBox(QWidget* AParent = nullptr);
};

class TVqbsSkinComboBox : public TControleSkinne<QComboBox> {
public:
    explicit TVqbsSkinComboBox(QWidget* AParent = nullptr);
    bool AutoListSize() const { return FAutoListSize; }
    void SetAutoListSize(bool AValue) { FAutoListSize = AValue; }
    // The width of the list about to drop: 0 (the combo's own) when the widest item + the
    // margin fits the combo, else that width (with the scroll bar when more items than shown),
    // at most 3 times the combo's.
    int LargeurListe() const;
    void showPopup() override;

private:
    bool FAutoListSize = true;
};

class TVqbsSkinSpinEdit : public TControleSkinne<QSpinBox> {
public:
    explicit TVqbsSkinSpinEdit(QWidget* AParent = nullptr);
};

class TVqbsSkinEdit : public TControleSkinne<QLineEdit> {
public:
    explicit TVqbsSkinEdit(QWidget* AParent = nullptr);
    // The context menu: Annuler, Couper, Copier, Coller, Supprimer, Sélectionner tout, each
    // enabled when it can act.
    TVqSkinPopupMenu* CreerMenuContextuel();

protected:
    // Enter in a field whose owner validates it on Enter (it follows returnPressed or
    // editingFinished) validates that field only: the key goes no further, to the window's
    // default button.
    void keyPressEvent(QKeyEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;
    void contextMenuEvent(QContextMenuEvent* AEvent) override;

private:
    TVqSkinPopupMenu* FMenu = nullptr;
};

class TVqbsSkinMaskEdit : public TControleSkinne<QLineEdit> {
public:
    explicit TVqbsSkinMaskEdit(QWidget* AParent = nullptr);
};

class TVqbsSkinPasswordEdit : public TControleSkinne<QLineEdit> {
public:
    explicit TVqbsSkinPasswordEdit(QWidget* AParent = nullptr);
};

enum TValueType : uint8_t { vtInteger, vtFloat };

// A number between MinValue and MaxValue (no bounds when they are equal). Leaving the field
// reports a value out of the bounds (OnAutoCorrectionMinMax, before the value is brought into
// them); a text that is no number counts as the current value.
class TVqbsSkinNumericEdit : public TControleSkinne<QLineEdit> {
public:
    explicit TVqbsSkinNumericEdit(QWidget* AParent = nullptr);

    double MinValue() const { return FMinValue; }
    void SetMinValue(double AValue) { FMinValue = AValue; }
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double AValue) { FMaxValue = AValue; }
    TValueType ValueType() const { return FValueType; }
    void SetValueType(TValueType AValue) { FValueType = AValue; }
    double Value() const { return FValue; }
    void SetValue(double AValue);

    std::function<void(TVqbsSkinNumericEdit*)> OnAutoCorrectionMinMax;

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;

private:
    bool LireNombre(const QString& ATexte, double& AValeur) const;

    double FMinValue = 0;
    double FMaxValue = 0;
    double FValue = 0;
    TValueType FValueType = vtInteger;
};

// A scroll area whose background takes the skin set's lightest shade.
class TVqbsSkinScrollBox : public TControleSkinne<QScrollArea> {
public:
    explicit TVqbsSkinScrollBox(QWidget* AParent = nullptr);
};

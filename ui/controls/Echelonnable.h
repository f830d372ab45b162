#pragma once
// A control that scales more than its geometry when its form is scaled (a list's column widths
// and row heights): the form calls it after scaling the control's geometry and font.

class IEchelonnable {
public:
    virtual void ChangeScale(int ANumerateur, int ADenominateur) = 0;

protected:
    ~IEchelonnable() = default;
};

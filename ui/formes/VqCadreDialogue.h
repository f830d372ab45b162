#pragma once
// The content frame of the dialog boxes: a plain widget created from its class reference with
// the box as owner, laid out in code, which the box sizes itself to.

#include "ui/controls/ClassesFenetres.h"

#include <QWidget>

class TVqCadreDialogue : public QWidget, public TComposantFenetre {
    TLX_CLASS(TVqCadreDialogue, TComposantFenetre)
public:
    explicit TVqCadreDialogue(QWidget* AOwner = nullptr) : QWidget(AOwner) {}
};

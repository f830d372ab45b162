#pragma once
// What every wrapped standard control of the library adds to its Qt base: a skin holder
// (TVqBSCustomSkinnable) through which it answers ISkinnable, its skin data fetched from its
// ancestors when it is first shown or painted, the skinned style, and the library's corner
// region as its mask while it has a skin element of its own.

#include "ui/controls/OutilsAffichage.h"
#include "ui/controls/Skinnable.h"
#include "ui/controls/VqStyleSkin.h"

#include <QEvent>

template <class Base>
class TControleSkinne : public Base, public TAvecSkinnable<TVqBSCustomSkinnable> {
public:
    // AObjet: the name of the control's element in the skin; AForme: its corner region (-1:
    // none).
    template <class... A>
    TControleSkinne(const char16_t* AObjet, int AForme, A&&... AArgs)
        : Base(std::forward<A>(AArgs)...), TAvecSkinnable<TVqBSCustomSkinnable>(this, [this] { SkinObjetChange(); }),
          FNomObjet(QString::fromUtf16(AObjet)), FForme(AForme) {
        TVqStyleSkin::Appliquer(this);
    }

    // The control's element in its own skin data; null without skin data (the standard skin
    // then draws it, without region).
    const TObjetSkin* ObjetSkinControle() {
        TVqbsSkinData* skin = FVqSkinInformations.GetVqSkinData();
        return skin ? skin->ObjetSkin(FNomObjet) : nullptr;
    }

protected:
    bool event(QEvent* AEvent) override {
        switch (AEvent->type()) {
        case QEvent::Show:
        case QEvent::Paint: FVqSkinInformations.InitSiNecessaire(); break;
        case QEvent::Resize: MettreAJourRegion(); break;
        default: break;
        }
        return Base::event(AEvent);
    }

    // The skin data changed: what the control took from the previous one is out of date.
    virtual void SkinObjetChange() { MettreAJourRegion(); }

    void MettreAJourRegion() {
        if (FForme < 0) return;
        if (ObjetSkinControle())
            this->setMask(RegionControleSkin(*this, FForme));
        else
            this->clearMask();
    }

    QString FNomObjet;
    int FForme;
};

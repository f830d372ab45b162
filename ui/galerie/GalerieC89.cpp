// The password gallery: the check of a login's password, and the change of a user's own
// password with the current one asked first.

#include "ui/galerie/Galerie.h"

#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/utilisateurs/DialoguesMotDePasse.h"

#include <QApplication>
#include <QDir>

namespace c89 {

bool Ecrire(QWidget& AFenetre, const QString& AChemin) {
    const QImage image = CapturerFenetreGalerie(AFenetre);
    AFenetre.hide();
    return EcrireImageGalerie(image, AChemin);
}

} // namespace c89

bool RendreGalerieC89(const QString& ADossier) {
    QDir().mkpath(ADossier);
    bool fait = true;
    {
        TDlgVerificationMDP dlg;
        dlg.SetCaption(QStringLiteral("Déverrouillage de l'administration"));
        dlg.PUserName->setText(QStringLiteral("SPR"));
        dlg.show();
        dlg.EditMotDePasse->setText(QStringLiteral("xxxxxx"));
        fait &= c89::Ecrire(dlg, ADossier + QStringLiteral("/verification-mot-de-passe.png"));
        EffacerSaisieSecrete(dlg.EditMotDePasse);
    }
    {
        TFicheMotDePasse fiche;
        fiche.Mode = 2;
        fiche.Compte.Login.DeChaine(u"dupont");
        fiche.Compte.MotDePasse.DeChaine(u"galerie-1");
        fiche.Compte.MDPModifiable = true;
        fiche.show();
        fiche.Password->setText(QStringLiteral("xxxxxxxxx"));
        fiche.NewPassword->setText(QStringLiteral("xxxxxxxxxx"));
        fait &= c89::Ecrire(fiche, ADossier + QStringLiteral("/changement-mot-de-passe.png"));
    }
    {
        TFicheMotDePasse fiche;
        fiche.Mode = 1;
        fiche.Compte.MDPModifiable = true;
        fiche.show();
        fait &= c89::Ecrire(fiche, ADossier + QStringLiteral("/definition-mot-de-passe-spr.png"));
        // A thirteenth character typed: refused, and said under the fields.
        fiche.NewPassword->setText(QStringLiteral("xxxxxxxxxxxx"));
        fiche.NewPassword->setFocus();
        fiche.NewPassword->insert(QStringLiteral("x"));
        fait &= c89::Ecrire(fiche, ADossier + QStringLiteral("/definition-mot-de-passe-trop-long.png"));
    }
    return fait;
}

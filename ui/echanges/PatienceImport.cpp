#include "ui/echanges/PatienceImport.h"

#include "exchange/echangenational/DialoguesSTS.h"
#include "exchange/nationalxml/BaseDbXML.h"
#include "ui/controls/VqbsSkinData.h"
#include "ui/echanges/FicheModaleEchange.h"
#include "ui/formes/VqEcranPatience.h"

#include <QApplication>

TPatienceImport::TPatienceImport(bool AAvecTrace) : FAvecTrace(AAvecTrace) {}

TPatienceImport::~TPatienceImport() = default;

void TPatienceImport::Suivre(const TEcranPatienceImport& AEcran, const QString& ATitre) {
    Appliquer(AEcran.Visible, ATitre, AEcran.Texte, AEcran.Maximum, AEcran.Position, AEcran.Lignes);
}

void TPatienceImport::Suivre(const echange_national::TEcranPatienceSTS& AEcran) {
    std::vector<String> lignes;
    lignes.reserve(AEcran.Etapes.size());
    for (const String& etape : AEcran.Etapes) lignes.push_back(etape + u"\r\n");
    Appliquer(AEcran.Visible, QTexte(AEcran.Titre), AEcran.Texte, AEcran.Maximum, AEcran.Position, lignes);
}

void TPatienceImport::Appliquer(bool AVisible, const QString& ATitre, const String& ATexte, int32_t AMaximum,
                                int32_t APosition, const std::vector<String>& ALignes) {
    if (!FFiche) {
        if (!AVisible) return;
        FFiche.reset(CreerFichePatience(&TVqbsSkinData::ParDefaut(), ATitre, QString(), true, false, FAvecTrace, false));
        FLignes = 0;
    }
    TFichePatience* f = FFiche.get();
    if (!ATitre.isEmpty() && f->Caption() != ATitre) f->SetCaption(ATitre);
    const QString texte = QTexte(ATexte);
    if (f->Texte() != texte) f->SetTexte(texte);
    // A new run of the same import starts its lines again.
    if (ALignes.size() < FLignes) FLignes = 0;
    for (; FLignes < ALignes.size(); ++FLignes)
        if (FAvecTrace) f->AjouterTrace(QTexte(ALignes[FLignes]));
    const int maximum = std::max(AMaximum, 0);
    if (f->ProgressionMax != maximum) f->ProgressionMax = maximum;
    if (f->Progression() != APosition) f->SetProgression(APosition);
    if (AVisible && !f->isVisible()) {
        f->setWindowModality(Qt::ApplicationModal);
        f->show();
        QApplication::processEvents();
    } else if (!AVisible && f->isVisible()) {
        f->hide();
    }
    if (OnActualise) OnActualise(f);
}

void TPatienceImport::Terminer() {
    if (FFiche) FFiche->hide();
    FFiche.reset();
    FLignes = 0;
}

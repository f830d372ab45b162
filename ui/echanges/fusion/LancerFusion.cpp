// The merge command apart from the forms: the run's headers and the controls' do not meet.
#include "foundation/memory/Stockage.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "host/Patience.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "engine/display/UtilitaireMoteurAffichage.h"
#include "merge/FusionBasesTlx.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/parametres/ServicesParametresDeclares.h"
#include "server/taches/TachesAuto.h"
#include "ui/controls/ChainesQt.h"
#include "ui/echanges/fusion/GrilleConversion.h"
#include "ui/echanges/fusion/FenetresFusion.h"
#include "ui/principale/ActionsFichierBase.h"
#include "ui/principale/FenetrePrincipale.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

// The dialogues installed for a scope, the former ones put back.
struct TDialoguesInstalles {
    explicit TDialoguesInstalles(IDialoguesFusion* A) : Avant(DialoguesFusion()) { InstallerDialoguesFusion(A); }
    ~TDialoguesInstalles() { InstallerDialoguesFusion(Avant); }
    IDialoguesFusion* Avant;
};

// The open base's automatic tasks held for a scope (a run writes the base meanwhile), resumed
// whatever happens.
struct TTachesSuspendues {
    explicit TTachesSuspendues(TBaseXi* ABase) : Taches(ABase ? GetTachesAutoTlx(ABase) : nullptr) {
        if (Taches) Taches->Bloquer(true);
    }
    ~TTachesSuspendues() {
        if (Taches) Taches->Bloquer(false);
    }
    TTachesAutoTlx* Taches;
};

} // namespace

bool LancerFusionDeBase(QWidget* AParent) {
    TNetBase* ouverte = GetNetBase(int32_t(NumeroBaseCourante));
    QFileDialog dialogue(AParent);
    dialogue.setObjectName(QStringLiteral("DialogueFusionBase"));
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setNameFilter(QTexte(rapport_fusion::RS_FiltreBases));
    // In the open base's folder, no file chosen: the open base itself is no source.
    if (ouverte && !ouverte->NomFichier().empty())
        dialogue.setDirectory(QFileInfo(QTexte(ouverte->NomFichier())).absolutePath());
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return false;
    const String fichier = STexte(dialogue.selectedFiles().first());
    // Refused before anything opens (the run refuses it too, headless).
    if (const String refus = RefusFichierFusion(fichier); !refus.empty()) {
        MessageSimple(true, refus, u"", GMS_Erreur, {BMS_OK}, nullptr, false, true);
        return false;
    }
    TDialoguesFusionFenetres fenetres(AParent, true);
    {
        TDialoguesInstalles installes(&fenetres);
        TTachesSuspendues taches(ouverte ? ouverte->BaseXi() : nullptr);
        ExecuterAvecPatience(rapport_fusion::RS_FusionEnCours, [&] { FusionnerBaseOuverte(fichier); });
    }
    // The display shown reads the merged rows.
    TUtilitaireMoteurAffichage::RechargerAffichageCourant();
    // The wait window is closed: the report comes alone.
    fenetres.AfficherRapportGarde();
    return true;
}

TypeParametresGrilleNouvelleBase GrilleDeBase(const TParametresGrille& AGrille) {
    TypeParametresGrilleNouvelleBase g;
    g.JoursOuvres = AGrille.JoursOuvres();
    g.PremierJourSemaine = AGrille.PremierJourSemaine();
    g.PlacesParSequence = AGrille.PlacesParSequence();
    g.SequencesParJour = AGrille.SequencesParJour();
    g.DureeSequence = AGrille.DureeSequence();
    return g;
}

void EcrireGrilleDansBase(TBaseXiBrv* ABase, const TypeParametresGrilleNouvelleBase& AGrille) {
    ComPtr<IServiceParametresGrille> service = ABase->GetService<IServiceParametresGrille>();
    if (!service) return;
    const TypeParametresGrilleNouvelleBase avant = GrilleDeBase(*ABase->ParametresGrille());
    for (uint32_t j = 0; j < 7; ++j)
        if (avant.JoursOuvres[j] != AGrille.JoursOuvres[j]) service->ModifierJourOuvre(j, AGrille.JoursOuvres[j]);
    // The service only realigns the school year on the week: the day itself is set first.
    if (avant.PremierJourSemaine != AGrille.PremierJourSemaine) {
        ABase->ParametresGrille()->SetPremierJourSemaine(AGrille.PremierJourSemaine);
        service->ModifierPremierJourSemaine(AGrille.PremierJourSemaine, true);
    }
    if (avant.PlacesParSequence != AGrille.PlacesParSequence) service->ModifierPlacesParSequence(AGrille.PlacesParSequence);
    if (avant.SequencesParJour != AGrille.SequencesParJour) service->ModifierSequencesParJour(AGrille.SequencesParJour);
    if (double(avant.DureeSequence) != double(AGrille.DureeSequence))
        service->ModifierDureeSequence(double(AGrille.DureeSequence));
}

bool LancerConversionDeBase(QWidget* AParent) {
    TNetBase* ouverte = GetNetBase(int32_t(NumeroBaseCourante));
    auto* base = ouverte ? dynamic_cast<TBaseXiBrv*>(ouverte->BaseXi()) : nullptr;
    if (!base || !base->ParametresGrille()) return false;
    QFileDialog dialogue(AParent);
    dialogue.setObjectName(QStringLiteral("DialogueConversionBase"));
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setNameFilter(QTexte(rapport_fusion::RS_FiltreBases));
    if (!ouverte->NomFichier().empty())
        dialogue.setDirectory(QFileInfo(QTexte(ouverte->NomFichier())).absolutePath());
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return false;
    const String fichier = STexte(dialogue.selectedFiles().first());
    // Refused before the grid window, whose grid is written into the open base.
    if (const String refus = RefusFichierFusion(fichier); !refus.empty()) {
        MessageSimple(true, refus, u"", GMS_Erreur, {BMS_OK}, nullptr, false, true);
        return false;
    }
    // The grid the converted base takes, the course lengths' factor and the sequences added.
    TypeParametresGrilleNouvelleBase grille = GrilleDeBase(*base->ParametresGrille());
    double coefficient = 1.0;
    int sequencesDebut = 0;
    if (!ChoisirGrilleConversion(grille, coefficient, sequencesDebut)) return false;
    EcrireGrilleDansBase(base, grille);
    if (ConvertirSousPatience(AParent, base, fichier, coefficient, sequencesDebut)) return true;
    // Nothing converted (the source could not be read), yet the open base holds the new grid:
    // it closes without being saved, its file as it was before the conversion.
    if (TFenetrePrincipale* fenetre = FenetrePrincipale()) fenetre->AvantFermetureBase();
    FermerBase(false);
    return false;
}

bool ConvertirSousPatience(QWidget* AParent, TBaseXi* ABase, const String& AFichier, double ACoefficient,
                           int ASequencesDebut) {
    TDialoguesFusionFenetres fenetres(AParent, true);
    bool convertie = false;
    {
        TDialoguesInstalles installes(&fenetres);
        TTachesSuspendues taches(ABase);
        ExecuterAvecPatience(rapport_fusion::RS_ConversionEnCours,
                             [&] { convertie = ConvertirBaseOuverte(AFichier, ACoefficient, ASequencesDebut); });
    }
    if (convertie) TUtilitaireMoteurAffichage::RechargerAffichageCourant();
    fenetres.AfficherRapportGarde();
    return convertie;
}

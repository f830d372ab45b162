#include "ui/impression/ImpChoixRendu.h"

#include "foundation/text/ChainesRessources.h"
#include "ui/controls/VqSkinTreeControl.h"

#include <array>

TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCMatiere, u"Matière")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCCode, u"Code")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCLibelle, u"Libellé")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCProfesseur, u"Professeur")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCAbreviation, u"Abréviation")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCCivilite, u"Civilité")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCNom, u"Nom")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCPrenom, u"Prénom")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCQueInitiale, u"Uniquement l'initiale")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCNomCompletPartie, u"Nom complet des parties")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCUniquementNomPartie, u"Uniquement le nom des parties")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCClasseGroupePartie, u"Classe/Groupe/Partie")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCGroupePartie, u"Groupe/Partie")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCClasseOuGroupe, u"Classe ou Groupe")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCClasse, u"Classe")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCAutresClasses, u"Autres classes")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCSalle, u"Salle")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCSite, u"Site")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCMemo, u"Mémo")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCPonderation, u"Pondération")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCAlternance, u"Alternance")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCEffectif, u"Effectif")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCLibDuCours, u"Libellé du cours")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCPresident, u"Président")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCProfPrincipaux, u"Uniquement le principal (PP)")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCProfObligatoire, u"Indiquer la présence obligatoire (O)")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCEleveDelegue, u"Elèves délégués")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCResponsableDelegue, u"Responsables délégués")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCPersonnel, u"Autres personnels")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCDateClotureNotation, u"Date de clôture des notes")
TLX_RESOURCESTRING(ChainesBrv_Impression, RS_RCDesiderata, u"Desiderata")

namespace choix_rendu {

using R = TRenduCoursBRV;

// What an item governs in a rendering: read for the tick, written from it.
struct TLien {
    int32_t TImpChoixRendu::*Champ;
    bool (*Lire)(const R&);
    void (*Ecrire)(R&, bool);
};

#define TLX_ACTIF(Item) [](const R& r) { return r.Item.Actif; }, [](R& r, bool v) { r.Item.Activer(v); }
#define TLX_ELEMENT(Ensemble, Mettre, Elt)                                                                            \
    [](const R& r) { return r.Ensemble.Contains(R::Elt); }, [](R& r, bool v) { r.Mettre(R::Elt, v); }

const std::array<TLien, 42> cLiens = {{
    {&TImpChoixRendu::FAffMatiere, TLX_ACTIF(Matiere)},
    {&TImpChoixRendu::FAffMatiereCode, TLX_ELEMENT(RenduMatiere, MettreRenduMatiere, impAffCode)},
    {&TImpChoixRendu::FAffMatiereLibelle, TLX_ELEMENT(RenduMatiere, MettreRenduMatiere, impAffLibelle)},
    {&TImpChoixRendu::FAffProf, TLX_ACTIF(Professeur)},
    {&TImpChoixRendu::FAffConseilProfPrincSeul, TLX_ELEMENT(RenduProf, MettreRenduProf, impAffProfPrinc)},
    {&TImpChoixRendu::FAffConseilProfObligatoire, TLX_ELEMENT(RenduProf, MettreRenduProf, impAffObligatoire)},
    {&TImpChoixRendu::FAffProfAbrev, TLX_ELEMENT(RenduProf, MettreRenduProf, impAffProfAbrev)},
    {&TImpChoixRendu::FAffProfNom, TLX_ELEMENT(RenduProf, MettreRenduProf, impAffProfNom)},
    {&TImpChoixRendu::FAffProfCivilite, TLX_ELEMENT(RenduProf, MettreRenduProf, impAffProfCivilite)},
    {&TImpChoixRendu::FAffProfPrenom, TLX_ELEMENT(RenduProf, MettreRenduProf, impAffProfPrenom)},
    {&TImpChoixRendu::FAffProfInitialePrenom, TLX_ELEMENT(RenduProf, MettreRenduProf, impAffProfQueInitiale)},
    {&TImpChoixRendu::FAffClasseGroupePartie, TLX_ACTIF(ClasseGroupePartie)},
    {&TImpChoixRendu::FAffUniquementNomPartie,
     TLX_ELEMENT(RenduClasseGroupePartie, MettreRenduClasseGroupePartie, impAffUniquementNomPartie)},
    {&TImpChoixRendu::FAffNomCompletPartie,
     TLX_ELEMENT(RenduClasseGroupePartie, MettreRenduClasseGroupePartie, impAffNomCompletPartie)},
    {&TImpChoixRendu::FAffClasseEleve, [](const R& r) { return r.AvecClasseEleve; },
     [](R& r, bool v) { r.AvecClasseEleve = v; }},
    {&TImpChoixRendu::FAffSalle, TLX_ACTIF(Salle)},
    {&TImpChoixRendu::FAffSite, TLX_ACTIF(Site)},
    {&TImpChoixRendu::FAffPond, TLX_ACTIF(Ponderation)},
    {&TImpChoixRendu::FAffAlternance, TLX_ACTIF(Alternance)},
    {&TImpChoixRendu::FAffLibelleCours, TLX_ACTIF(LibelleCours)},
    {&TImpChoixRendu::FAffEffectif, TLX_ACTIF(Effectif)},
    {&TImpChoixRendu::FAffAutresClassesGroupes, TLX_ACTIF(AutresClassesGroupes)},
    {&TImpChoixRendu::FAffMemo, TLX_ACTIF(Memo)},
    {&TImpChoixRendu::FAffConseilPresident, TLX_ACTIF(President)},
    {&TImpChoixRendu::FAffConseilPresidentCivilite, TLX_ELEMENT(RenduPresident, MettreRenduPresident, impAffPersCivilite)},
    {&TImpChoixRendu::FAffConseilPresidentPrenom, TLX_ELEMENT(RenduPresident, MettreRenduPresident, impAffPersPrenom)},
    {&TImpChoixRendu::FAffConseilPresidentQueInitiale,
     TLX_ELEMENT(RenduPresident, MettreRenduPresident, impAffPersQueInitiale)},
    {&TImpChoixRendu::FAffClasse, TLX_ACTIF(ClasseGroupePartie)},
    {&TImpChoixRendu::FAffCRSalle, TLX_ACTIF(Salle)},
    {&TImpChoixRendu::FAffEleve, TLX_ACTIF(Eleve)},
    {&TImpChoixRendu::FAffElevePrenom, TLX_ELEMENT(RenduEleve, MettreRenduEleve, impAffPersPrenom)},
    {&TImpChoixRendu::FAffEleveQueInitiale, TLX_ELEMENT(RenduEleve, MettreRenduEleve, impAffPersQueInitiale)},
    {&TImpChoixRendu::FAffResponsable, TLX_ACTIF(Responsable)},
    {&TImpChoixRendu::FAffResponsableCivilite, TLX_ELEMENT(RenduResponsable, MettreRenduResponsable, impAffPersCivilite)},
    {&TImpChoixRendu::FAffResponsablePrenom, TLX_ELEMENT(RenduResponsable, MettreRenduResponsable, impAffPersPrenom)},
    {&TImpChoixRendu::FAffResponsableQueInitiale,
     TLX_ELEMENT(RenduResponsable, MettreRenduResponsable, impAffPersQueInitiale)},
    {&TImpChoixRendu::FAffConseilPersonnel, TLX_ACTIF(Personnel)},
    {&TImpChoixRendu::FAffConseilPersonnelCivilite, TLX_ELEMENT(RenduPersonnel, MettreRenduPersonnel, impAffPersCivilite)},
    {&TImpChoixRendu::FAffConseilPersonnelPrenom, TLX_ELEMENT(RenduPersonnel, MettreRenduPersonnel, impAffPersPrenom)},
    {&TImpChoixRendu::FAffConseilPersonnelQueInitiale,
     TLX_ELEMENT(RenduPersonnel, MettreRenduPersonnel, impAffPersQueInitiale)},
    {&TImpChoixRendu::FAffConseilDateClotureNotation, TLX_ACTIF(DateClotureNotation)},
    {&TImpChoixRendu::FAffDesiderata, TLX_ACTIF(Desiderata)},
}};

#undef TLX_ACTIF
#undef TLX_ELEMENT

} // namespace choix_rendu

TImpChoixRendu::TImpChoixRendu(TVqSkinTreeControl* AVclTreeControl) : FVclTree(AVclTreeControl) { Reinitialiser(); }

void TImpChoixRendu::Reinitialiser() {
    for (const choix_rendu::TLien& l : choix_rendu::cLiens) this->*l.Champ = -1;
    FLabelsTree = QStringList();
}

void TImpChoixRendu::Ajouter(int32_t& AChamp, const String& ALabel) {
    AChamp = int32_t(FLabelsTree.size());
    FLabelsTree.append(QString::fromStdU16String(ALabel));
}

void TImpChoixRendu::AjouterContenuMatiere() {
    if (FAffMatiere != -1) return;
    Ajouter(FAffMatiere, RS_RCMatiere);
    Ajouter(FAffMatiereCode, RS_RCCode);
    Ajouter(FAffMatiereLibelle, RS_RCLibelle);
}

void TImpChoixRendu::AjouterContenuProfesseur(const String& ALabelTitre) {
    if (FAffProf != -1) return;
    Ajouter(FAffProf, ALabelTitre);
    Ajouter(FAffProfAbrev, RS_RCAbreviation);
    Ajouter(FAffProfCivilite, RS_RCCivilite);
    Ajouter(FAffProfNom, RS_RCNom);
    Ajouter(FAffProfPrenom, RS_RCPrenom);
    Ajouter(FAffProfInitialePrenom, RS_RCQueInitiale);
}

void TImpChoixRendu::AjouterContenuProfesseur() { AjouterContenuProfesseur(RS_RCProfesseur); }

void TImpChoixRendu::AjouterContenuProfesseurSansAbreviation() {
    if (FAffProf != -1) return;
    Ajouter(FAffProf, RS_RCProfesseur);
    Ajouter(FAffProfCivilite, RS_RCCivilite);
    Ajouter(FAffProfPrenom, RS_RCPrenom);
    Ajouter(FAffProfInitialePrenom, RS_RCQueInitiale);
}

void TImpChoixRendu::AjouterContenuClasse(const String& ALabelTitre, bool AvecUniquementNomPartie) {
    if (FAffClasseGroupePartie != -1) return;
    Ajouter(FAffClasseGroupePartie, ALabelTitre);
    Ajouter(FAffNomCompletPartie, RS_RCNomCompletPartie);
    if (AvecUniquementNomPartie) Ajouter(FAffUniquementNomPartie, RS_RCUniquementNomPartie);
}

void TImpChoixRendu::AjouterContenuClasseGroupePartie() { AjouterContenuClasse(RS_RCClasseGroupePartie, false); }
void TImpChoixRendu::AjouterContenuGroupePartie() { AjouterContenuClasse(RS_RCGroupePartie, true); }

void TImpChoixRendu::AjouterContenuClasseouGroupe() {
    if (FAffClasseGroupePartie == -1) Ajouter(FAffClasseGroupePartie, RS_RCClasseOuGroupe);
}

void TImpChoixRendu::AjouterContenuClasseEleve() {
    if (FAffClasseEleve == -1) Ajouter(FAffClasseEleve, RS_RCClasse);
}

void TImpChoixRendu::AjouterContenuAutresClasse() {
    if (FAffAutresClassesGroupes == -1) Ajouter(FAffAutresClassesGroupes, RS_RCAutresClasses);
}

void TImpChoixRendu::AjouterContenuSalle(const String& ALabelTitre) {
    if (FAffSalle == -1) Ajouter(FAffSalle, ALabelTitre);
}

void TImpChoixRendu::AjouterContenuSalle() { AjouterContenuSalle(RS_RCSalle); }

void TImpChoixRendu::AjouterContenuSite() {
    if (FAffSite == -1) Ajouter(FAffSite, RS_RCSite);
}

void TImpChoixRendu::AjouterMemo() {
    if (FAffMemo == -1) Ajouter(FAffMemo, RS_RCMemo);
}

void TImpChoixRendu::AjouterContenuPonderation() {
    if (FAffPond == -1) Ajouter(FAffPond, RS_RCPonderation);
}

void TImpChoixRendu::AjouterContenuAlternance() {
    if (FAffAlternance == -1) Ajouter(FAffAlternance, RS_RCAlternance);
}

void TImpChoixRendu::AjouterContenuEffectif() {
    if (FAffEffectif == -1) Ajouter(FAffEffectif, RS_RCEffectif);
}

void TImpChoixRendu::AjouterContenuLibelleCours() {
    if (FAffLibelleCours == -1) Ajouter(FAffLibelleCours, RS_RCLibDuCours);
}

void TImpChoixRendu::AjouterContenuConseilPresident() {
    if (FAffConseilPresident != -1) return;
    Ajouter(FAffConseilPresident, RS_RCPresident);
    Ajouter(FAffConseilPresidentCivilite, RS_RCCivilite);
    Ajouter(FAffConseilPresidentPrenom, RS_RCPrenom);
    Ajouter(FAffConseilPresidentQueInitiale, RS_RCQueInitiale);
}

void TImpChoixRendu::AjouterContenuConseilProf() {
    if (FAffProf != -1) return;
    AjouterContenuProfesseur(RS_RCProfesseur);
    Ajouter(FAffConseilProfPrincSeul, RS_RCProfPrincipaux);
    Ajouter(FAffConseilProfObligatoire, RS_RCProfObligatoire);
}

void TImpChoixRendu::AjouterContenuConseilClasse() {
    if (FAffClasse == -1) Ajouter(FAffClasse, RS_RCClasse);
}

void TImpChoixRendu::AjouterContenuConseilSalle() {
    if (FAffCRSalle == -1) Ajouter(FAffCRSalle, RS_RCSalle);
}

void TImpChoixRendu::AjouterContenuEleve(const String& ALabelTitre) {
    if (FAffEleve != -1) return;
    Ajouter(FAffEleve, ALabelTitre);
    Ajouter(FAffElevePrenom, RS_RCPrenom);
    Ajouter(FAffEleveQueInitiale, RS_RCQueInitiale);
}

void TImpChoixRendu::AjouterContenuConseilEleve() { AjouterContenuEleve(RS_RCEleveDelegue); }

void TImpChoixRendu::AjouterContenuResponsable(const String& ALabelTitre) {
    if (FAffResponsable != -1) return;
    Ajouter(FAffResponsable, ALabelTitre);
    Ajouter(FAffResponsableCivilite, RS_RCCivilite);
    Ajouter(FAffResponsablePrenom, RS_RCPrenom);
    Ajouter(FAffResponsableQueInitiale, RS_RCQueInitiale);
}

void TImpChoixRendu::AjouterContenuConseilResponsable() { AjouterContenuResponsable(RS_RCResponsableDelegue); }

void TImpChoixRendu::AjouterContenuConseilPersonnel() {
    if (FAffConseilPersonnel != -1) return;
    Ajouter(FAffConseilPersonnel, RS_RCPersonnel);
    Ajouter(FAffConseilPersonnelCivilite, RS_RCCivilite);
    Ajouter(FAffConseilPersonnelPrenom, RS_RCPrenom);
    Ajouter(FAffConseilPersonnelQueInitiale, RS_RCQueInitiale);
}

void TImpChoixRendu::AjouterContenuConseilDateCloture() {
    if (FAffConseilDateClotureNotation == -1) Ajouter(FAffConseilDateClotureNotation, RS_RCDateClotureNotation);
}

void TImpChoixRendu::AjouterContenuDesiderata() {
    if (FAffDesiderata == -1) Ajouter(FAffDesiderata, RS_RCDesiderata);
}

void TImpChoixRendu::AjouterListe(TypeListeContenus AListeContenus) {
    const auto avec = [&](TypeContenuCours AContenu) { return AListeContenus.Contains(AContenu); };
    if (avec(impContenuMatiere)) AjouterContenuMatiere();
    if (avec(impContenuProf)) AjouterContenuProfesseur();
    if (avec(impContenuClasseGroupePartie)) AjouterContenuClasseGroupePartie();
    if (avec(impContenuClasseEleve)) AjouterContenuClasseEleve();
    if (avec(impContenuGroupePartie)) AjouterContenuGroupePartie();
    if (avec(impContenuAutresClassesGroupes)) AjouterContenuAutresClasse();
    if (avec(impContenuSalle)) AjouterContenuSalle();
    if (avec(impContenuSite)) AjouterContenuSite();
    if (avec(impContenuPonderation)) AjouterContenuPonderation();
    if (avec(impContenuAlternance)) AjouterContenuAlternance();
    if (avec(impContenuLibelleCours)) AjouterContenuLibelleCours();
    if (avec(impContenuEffectif)) AjouterContenuEffectif();
    if (avec(impContenuPresident)) AjouterContenuConseilPresident();
    if (avec(impContenuConseilClasse)) AjouterContenuConseilClasse();
    if (avec(impContenuConseilSalle)) AjouterContenuConseilSalle();
    if (avec(impContenuProfConseil)) AjouterContenuConseilProf();
    if (avec(impContenuEleve)) AjouterContenuConseilEleve();
    if (avec(impContenuResponsable)) AjouterContenuConseilResponsable();
    if (avec(impContenuPersonnel)) AjouterContenuConseilPersonnel();
    if (avec(impContenuDateCloture)) AjouterContenuConseilDateCloture();
    if (avec(impContenuDesiderata)) AjouterContenuDesiderata();
}

void TImpChoixRendu::DeployerTree(TRenduCoursBRV& ARendCours) {
    TVqSkinTreeControl& t = *FVclTree;
    t.Vider();
    t.ToutDeploye = true;
    TOrdresNodeTreeControl* ordre = &ARendCours.OrdreContenu;
    const auto label = [this](int32_t AItem) { return FLabelsTree.at(AItem); };
    // A top item, a check box in the rendering's order; null when not offered.
    const auto haut = [&](int32_t AItem, TypeContenuCours AContenu, bool ACoche) -> TVqSkinDataNoeud* {
        if (AItem == -1) return nullptr;
        return t.AjouterNoeud(nullptr, cCaseCocher, ACoche, label(AItem), AItem, ordre, int32_t(AContenu), true);
    };
    const auto sous = [&](TVqSkinDataNoeud* APere, int32_t AItem, TypeControlNoeud AType,
                          bool ACoche = false) -> TVqSkinDataNoeud* {
        if (AItem == -1) return nullptr;
        return t.AjouterNoeud(APere, AType, ACoche, label(AItem), AItem, nullptr, -1, true);
    };
    // "Civilité", then "Prénom" with "Uniquement l'initiale" under it.
    const auto personne = [&](TVqSkinDataNoeud* APere, int32_t ACivilite, int32_t APrenom, int32_t AInitiale) {
        sous(APere, ACivilite, cCaseCocher);
        if (TVqSkinDataNoeud* p = sous(APere, APrenom, cCaseCocher)) sous(p, AInitiale, cCaseCocher);
    };

    if (TVqSkinDataNoeud* m = haut(FAffMatiere, impContenuMatiere, true)) {
        sous(m, FAffMatiereCode, cCaseCocherLier);
        sous(m, FAffMatiereLibelle, cCaseCocherLier, true);
    }
    const bool conseil = FAffConseilProfPrincSeul != -1 || FAffConseilProfObligatoire != -1;
    if (TVqSkinDataNoeud* p = haut(FAffProf, conseil ? impContenuProfConseil : impContenuProf, false)) {
        sous(p, FAffConseilProfPrincSeul, cCaseCocher);
        sous(p, FAffConseilProfObligatoire, cCaseCocher);
        TVqSkinDataNoeud* pere = p;
        // With the abbreviation, the wording of the name hangs under "Nom".
        if (FAffProfAbrev != -1) {
            sous(p, FAffProfAbrev, cRadioBouton);
            if (TVqSkinDataNoeud* nom = sous(p, FAffProfNom, cRadioBouton, true)) pere = nom;
        }
        personne(pere, FAffProfCivilite, FAffProfPrenom, FAffProfInitialePrenom);
    }
    if (TVqSkinDataNoeud* c = haut(FAffClasseGroupePartie, impContenuClasseGroupePartie, false)) {
        sous(c, FAffUniquementNomPartie, cCaseCocher);
        sous(c, FAffNomCompletPartie, cCaseCocher);
    }
    haut(FAffClasseEleve, impContenuClasseEleve, false);
    haut(FAffSalle, impContenuSalle, true);
    haut(FAffSite, impContenuSite, false);
    haut(FAffPond, impContenuPonderation, false);
    haut(FAffAlternance, impContenuAlternance, false);
    haut(FAffLibelleCours, impContenuLibelleCours, false);
    haut(FAffEffectif, impContenuEffectif, false);
    haut(FAffMemo, impContenuMemo, false);
    haut(FAffAutresClassesGroupes, impContenuAutresClassesGroupes, false);
    if (TVqSkinDataNoeud* p = haut(FAffConseilPresident, impContenuPresident, false))
        personne(p, FAffConseilPresidentCivilite, FAffConseilPresidentPrenom, FAffConseilPresidentQueInitiale);
    haut(FAffClasse, impContenuConseilClasse, true);
    haut(FAffCRSalle, impContenuConseilSalle, true);
    if (TVqSkinDataNoeud* e = haut(FAffEleve, impContenuEleve, false))
        personne(e, -1, FAffElevePrenom, FAffEleveQueInitiale);
    if (TVqSkinDataNoeud* r = haut(FAffResponsable, impContenuResponsable, false))
        personne(r, FAffResponsableCivilite, FAffResponsablePrenom, FAffResponsableQueInitiale);
    if (TVqSkinDataNoeud* p = haut(FAffConseilPersonnel, impContenuPersonnel, false))
        personne(p, FAffConseilPersonnelCivilite, FAffConseilPersonnelPrenom, FAffConseilPersonnelQueInitiale);
    haut(FAffConseilDateClotureNotation, impContenuDateCloture, true);
    haut(FAffDesiderata, impContenuDesiderata, true);
}

bool TImpChoixRendu::LireInfoDansRendu(int32_t AInfo, const TRenduCoursBRV& ARenduCours, bool& AVal) const {
    if (AInfo < 0) return false;
    for (const choix_rendu::TLien& l : choix_rendu::cLiens)
        if (this->*l.Champ == AInfo) {
            AVal = l.Lire(ARenduCours);
            return true;
        }
    return false;
}

void TImpChoixRendu::InitialiserTreeSelonRendu(const TRenduCoursBRV& ARenduCours) {
    for (int32_t i = 0; i < Count(); ++i) {
        bool coche = false;
        if (LireInfoDansRendu(i, ARenduCours, coche)) FVclTree->SetCoche(i, coche);
    }
}

void TImpChoixRendu::InitialiseUneInfoDansRendu(int32_t AInfo, bool AVal, TRenduCoursBRV& ARenduCours) const {
    if (AInfo < 0) return;
    for (const choix_rendu::TLien& l : choix_rendu::cLiens)
        if (this->*l.Champ == AInfo) {
            l.Ecrire(ARenduCours, AVal);
            return;
        }
}

void TImpChoixRendu::InitialiserRendu(TRenduCoursBRV& ARenduCours, bool AAvecInvalides) const {
    for (int32_t i = 0; i < Count(); ++i)
        InitialiseUneInfoDansRendu(i, FVclTree->GetCoche(i) && (AAvecInvalides || FVclTree->GetValide(i)), ARenduCours);
}

void TImpChoixRendu::InitialiserRenduSelonTree(TRenduCoursBRV& ARenduCours) const { InitialiserRendu(ARenduCours, false); }

void TImpChoixRendu::InitialiserRenduSelonTreeCheck(TRenduCoursBRV& ARenduCours) const {
    InitialiserRendu(ARenduCours, true);
}

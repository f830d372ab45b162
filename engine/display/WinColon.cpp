#include "engine/display/WinColon.h"

#include "data/settings/ParametresBrv.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Site.h"
#include "data/xi/XiClientServeur.h"
#include "engine/display/SelectionAffichageEnListe.h"
#include "engine/foundations/BaseMoteur.h"
#include "foundation/text/Comparaisons.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Site.h"

#include <algorithm>

TypeGenreOnglet ContexteColonnesForce = GO_Aucun;
TypeGenreOnglet OngletCourant = GO_Aucun;

namespace {

// The families -----------------------------------------------------------------------------------

constexpr const char16_t* cCours[] = {
    u"ColCoursBidon", u"ColCoursDuree", u"ColCoursJourHeure", u"ColCoursPeriodes", u"ColCoursCalendrier",
    u"ColCoursFractionnable", u"ColCoursFrequence", u"ColCoursEtat", u"ColCoursNbPlacesPossibles",
    u"ColCoursRepartition", u"ColCoursCouleur", u"ColCoursProf", u"ColCoursMatiere", u"ColCoursClasse",
    u"ColCoursEffectif", u"ColCoursGroupeAGenerer", u"ColCoursSalle", u"ColCoursSite", u"ColCoursInterclasse",
    u"ColCoursAlt", u"ColCoursMod", u"ColCoursCoEns", u"ColCoursPond", u"ColCoursStatusExportVarenta",
    u"ColCoursStatusExportSTSWEB", u"ColCoursImpressionMonoBloc", u"ColCoursImpressionSeancesprofs",
    u"ColLibelleCours", u"ColDateDerniereModifCours", u"ColCoursGAEV"};
constexpr const char16_t* cSemaineCours[] = {
    u"ColSemaineCoursBidon", u"ColSemaineCoursDateHeure", u"ColSemaineCoursDuree", u"ColSemaineCoursStatut",
    u"ColSemaineRaisonAnnulation", u"ColSemaineCoursNature", u"ColSemaineCoursEtiquette", u"ColSemaineCoursProf",
    u"ColSemaineCoursMatiere", u"ColSemaineCoursClasse", u"ColSemaineCoursSalle", u"ColSemaineCoursGAEV",
    u"ColSemaineCoursCoEns", u"ColSemaineCoursDateDerniereModif", u"ColSemaineCoursMemo"};
constexpr const char16_t* cMatiere[] = {u"ColMatiereBidon",   u"ColMatiereCouleur",    u"ColMatiereCode",
                                        u"ColMatiereLibelle", u"ColMatiereDiscipline", u"ColMatiereEffectifParGroupe",
                                        u"ColMatiereFamille"};
constexpr const char16_t* cServiceMatiere[] = {
    u"ColServiceMatiereBidon", u"ColServiceMatiereMatiere", u"ColServiceMatiereProfesseur",
    u"ColServiceMatiereCoursAvec", u"ColServiceMatiereMod", u"ColServiceMatiereAlt", u"ColServiceMatiereOcc",
    u"ColServiceMatiereHEff"};
constexpr const char16_t* cMatiereGEP[] = {
    u"ColMatiereBidonGEP",          u"ColMatiereCodeGEP",           u"ColMatiereLibelleGEP",
    u"ColMatiereSeparateurGEP",     u"ColMatiereCodeMatiereGEP",    u"ColMatiereLibelleMatiereGEP",
    u"ColMatiereMatriculeMatiereGEP"};
constexpr const char16_t* cProf[] = {
    u"ColProfBidon", u"ColProfCiv", u"ColProfNom", u"ColProfPrenom", u"ColProfFamille", u"ColProfDemiPension",
    u"ColProfAbreviation", u"ColProfApp", u"ColProfQuotiteAnnuelle", u"ColProfOcc", u"ColProfOccPrev",
    u"ColProfTrousToleres", u"ColProfTrouGlobal", u"ColProfTrouCumul", u"ColProfTrouDemiHeure", u"ColProfTrou1h",
    u"ColProfTrouNh", u"ColProfCoursIsoles", u"ColProfDemiJour", u"ColProfPond", u"ColProfAHE", u"ColProfDecharge",
    u"ColProfHSA", u"ColProfDisci", u"ColProfMh", u"ColProfJEG", u"ColProfPLG", u"ColProfDJT", u"ColProfTravDemi",
    u"ColProfSta", u"ColProfAbs", u"ColProfCns", u"ColInfosProf", u"ColProfHSMax", u"ColProfRempPotentiel",
    u"ColProfHeuresP1", u"ColProfClasses", u"ColProfEmail", u"ColProfCodeGrade", u"ColProfDateGrade",
    u"ColProfEchelonGrade", u"ColProfDateEchelon", u"ColProfModAffectatuin", u"ColProfDateAffectation",
    u"ColProfModService", u"ColProfDateInspection", u"ColProfFonction", u"ColProfNatureSupport", u"ColProfSupport",
    u"ColProfCDS", u"ColProfSalleRencontre", u"ColProfCivPrenomNom", u"ColProfNomEtPrenom",
    u"ColProfNomProfesseurGEP", u"ColProfPrenomProfesseurGEP", u"ColProfTOP", u"ColProfMatierePref",
    u"ColProfSallePref", u"ColProfTOPRencontre", u"ColProfDerniereModif", u"ColProfEvaluationTlx",
    u"ColProfCritere1AvOptim", u"ColProfCritere2AvOptim", u"ColProfLogin", u"ColProfMDP", u"ColProfProfil",
    u"ColProfMatieresEnseignables"};
constexpr const char16_t* cGroupe[] = {
    u"ColGroupeBidon",     u"ColGroupeNom",          u"ColGroupeEff",       u"ColGroupeEffSaisi",
    u"ColGroupeEffCalcule", u"ColGroupeNiv",         u"ColGroupeOcc",       u"ColGroupeCalendrier",
    u"ColGroupeNomGroupeGEP", u"ColGroupeContrat",   u"ColGroupeProfs",     u"ColGroupeDerniereModif",
    u"ColGroupeNomExportVarenta"};
constexpr const char16_t* cClasse[] = {
    u"ColClasseBidon", u"ColClasseNom", u"ColClasseEff", u"ColClasseEffSaisi", u"ColClasseEffCalcule",
    u"ColClasseNiv", u"ColClasseFamille", u"ColClasseDP", u"ColClasseMEF", u"ColClasseMh", u"ColClasseJEG",
    u"ColClasseOcc", u"ColClasseCalendrier", u"ColClasseProfPrincipal", u"ColClasseHS", u"ColClasseTrousToleres",
    u"ColClasseTrouGlobal", u"ColClasseTrouCumul", u"ColClasseTrouDemiHeure", u"ColClasseTrou1h",
    u"ColClasseTrouNh", u"ColClasseCoursIsoles", u"ColClasseDemiJour", u"ColClasseInfos", u"ColClasseTOP",
    u"ColClasseDJT", u"ColClasseTravDemi", u"ColClasseNomDivisionGEP", u"ColClasseEtablissement",
    u"ColClasseDerniereModif", u"ColClasseEvaluationTlx", u"ColClasseCritere1AvOptim", u"ColClasseCritere2AvOptim",
    u"ColClasseEffSaisiOuCalcule", u"ColClasseCouleur", u"ColClasseSuffixe"};
constexpr const char16_t* cEleve[] = {
    u"ColEleveBidon", u"ColEleveNom", u"ColElevePrenom", u"ColEleveNaissance", u"ColEleveSexe", u"ColEleveClasse",
    u"ColEleveMajeur", u"ColEleveNoNation", u"ColEleveFormation", u"ColEleveOptions", u"ColEleveOption1",
    u"ColEleveOption2", u"ColEleveOption3", u"ColEleveAutresOptions", u"ColEleveOption4", u"ColEleveOption5",
    u"ColEleveOption6", u"ColEleveOption7", u"ColEleveOption8", u"ColEleveOption9", u"ColEleveOption10",
    u"ColEleveOption11", u"ColEleveOption12", u"ColEleveGroupes", u"ColEleveFamille", u"ColEleveDelegue",
    u"ColEleveRegimeEleve", u"ColEleveRegimeSortie", u"ColEleveDateEntreeEtab", u"ColEleveDateSortieEtab",
    u"ColEleveMotifDeSortieEtab", u"ColEleveProvenance", u"ColEleveDerniereModif", u"ColEleveStatutEnCours",
    u"ColEleveVilleNaissance", u"ColElevePaysNaissance", u"ColElevePaysNationalite", u"ColEleveDebutScolarite",
    u"ColEleveFinScolarite", u"ColEleveAdhereTransport", u"ColEleveRedoublant", u"ColEleveEmail",
    u"ColEleveTelephonePortable", u"ColEleveAvecSMS", u"ColEleveAdresse1", u"ColEleveCodePostal", u"ColEleveVille",
    u"ColElevePays", u"ColEleveNomPrenom", u"ColEleveClasseAnneePrec", u"ColEleveMutuelle", u"ColEleveNumSecu",
    u"ColEleveCompagnieAssur", u"ColEleveNumContrat", u"ColEleveCivilite"};
constexpr const char16_t* cSalle[] = {u"ColSalleBidon", u"ColSalleNom",  u"ColSalleSite",
                                      u"ColSalleEff",   u"ColSalleNb",   u"ColSalleOcc",
                                      u"ColSalleInfos", u"ColSalleDerniereModif", u"ColSalleEmailResponsable",
                                      u"ColSalleReservablePar", u"ColSalleFamille"};
constexpr const char16_t* cMEF[] = {u"ColMEFBidon",  u"ColLibelleMEF", u"ColCode1MEF",           u"ColEffectifMEF",
                                    u"ColNiveauMEF", u"ColEffectifMEFParClasse", u"ColCode2MEF"};
constexpr const char16_t* cServiceClasse[] = {
    u"ColServiceClasseBidon", u"ColServiceClasseClasse", u"ColServiceClasseParties", u"ColServiceClasseMatiere",
    u"ColServiceClasseProfesseur", u"ColServiceClasseMod", u"ColServiceClasseCoursAvec", u"ColServiceClasseAlt",
    u"ColServiceClasseOcc", u"ColServiceClasseNonAssure", u"ColServiceClasseHEff"};
constexpr const char16_t* cResponsable[] = {
    u"ColResponsableBidon",     u"ColResponsableCivilite",   u"ColResponsableNom",
    u"ColResponsablePrenom",    u"ColResponsableAdresse1",   u"ColResponsableAdresse2",
    u"ColResponsableAdresse3",  u"ColResponsableAdresse4",   u"ColResponsableCodePostal",
    u"ColResponsableVille",     u"ColResponsablePays",       u"ColResponsableTelephone",
    u"ColResponsableTelPortable", u"ColResponsableAutreTelephone", u"ColResponsableEmail",
    u"ColResponsableAvecSMS",   u"ColResponsableAdressePrivee", u"ColResponsableTOPRencontre"};
constexpr const char16_t* cConseil[] = {u"ColConseilBidon", u"ColConseilSession",    u"ColConseilCouleur",
                                        u"ColConseilClasse", u"ColConseilEtat",      u"ColConseilDate",
                                        u"ColConseilHeure", u"ColConseilDuree",      u"ColConseilObligation",
                                        u"ColConseilCloture", u"ColConseilPresident", u"ColConseilSalle"};
constexpr const char16_t* cParticipant[] = {
    u"ColParticipantBidon",         u"ColParticipantCivilite",     u"ColParticipantNom",
    u"ColParticipantPreNom",        u"ColParticipantOccupation",   u"ColParticipantOccupationTous",
    u"ColParticipantOccupationOblig", u"ColParticipantTOP",        u"ColParticipantTOPTous",
    u"ColParticipantTOPOblig",      u"ColParticipantFonction",     u"ColParticipantClasse",
    u"ColParticipantAttributPdt",   u"ColParticipantAttributPP",   u"ColParticipantDateNaissance"};
constexpr const char16_t* cAbsence[] = {u"ColAbsenceBidon", u"NomRessource", u"Dates", u"Motif", u"Memo", u"Statut",
                                        u"HeuresAdmistratives", u"HeuresAccompagnateur", u"HeuresAdminEtAccomp",
                                        u"HeuresPersonnelles", u"HeuresClasses", u"HeuresTotales",
                                        u"HeuresRemplacees", u"Remplacant", u"Accompagnateur", u"AdonneLieuA",
                                        u"Matiere"};
constexpr const char16_t* cStatistiquesAbsence[] = {u"ColBidon", u"Jour", u"CoursPrevus", u"NonAssures",
                                                    u"Taux",     u"Remplaces", u"Rempl", u"Percu",
                                                    u"HeuresAdm", u"HeuresAcc", u"Reel"};
constexpr const char16_t* cRecapRemplacement[] = {
    u"ColRecapRempBidon", u"ColRecapLettre",    u"ColRecapNomRemp",  u"ColRecapRempDate",  u"ColRecapRempMat",
    u"ColRecapRempPond",  u"ColRecapCrsMat",    u"ColRecapCrsProf",  u"ColRecapCrsClasse", u"ColRecapCrsSalle",
    u"ColRecapTypeP1",    u"ColRecapTypeP2",    u"ColRecapTypeAbsenceClasse", u"ColRecapTypeEtab",
    u"ColRecapTypeAutre", u"ColRecapTotal",     u"ColRecapTotalPond"};

// Widths: the screen widths grow with the screen size; the second other size and the export
// are 0. The columns without a width of their own take the family's ordinary one.
constexpr TypeTableauTailleColonne cLargeurOrdinaire{40, 50, 55, 60, 65, 70, 75, 0, 0, 120};

struct TLargeur {
    const char16_t* Nom;
    TypeTableauTailleColonne Taille;
};
constexpr TLargeur cLargeurs[] = {
    {u"ColCoursDuree", {38, 43, 43, 43, 43, 43, 43, 0, 0, 80}},
    {u"ColCoursJourHeure", {60, 80, 95, 103, 103, 103, 103, 0, 0, 270}},
    {u"ColCoursRepartition", {25, 30, 35, 39, 43, 47, 51, 0, 0, 80}},
    {u"ColProfNom", {95, 105, 105, 115, 130, 140, 150, 0, 0, 300}},
    {u"ColMatiereLibelle", {115, 190, 190, 250, 250, 250, 300, 0, 0, 750}},
    {u"ColMatiereSeparateurGEP", {1, 1, 1, 1, 1, 1, 1, 0, 0, 100}},
    {u"Memo", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {u"Taux", {0, 0, 0, 0, 0, 0, 0, 0, 0, 200}},
    {u"ColRecapNomRemp", {30, 50, 60, 73, 90, 105, 150, 0, 0, 0}},
};

TypeTableauTailleColonne Largeur(std::span<const char16_t* const> AFamille, size_t AIndex) {
    const StringView nom = AFamille[AIndex];
    if (AIndex == 0) {
        int32_t impression = 60;
        if (nom == u"ColMatiereBidon" || nom == u"ColMatiereBidonGEP" || nom == u"ColAbsenceBidon" || nom == u"ColBidon")
            impression = 100;
        else if (nom == u"ColServiceMatiereBidon" || nom == u"ColMEFBidon" || nom == u"ColServiceClasseBidon")
            impression = 16;
        return {0, 0, 0, 0, 0, 0, 0, 0, 0, impression};
    }
    for (const TLargeur& l : cLargeurs)
        if (nom == l.Nom) return l.Taille;
    TypeTableauTailleColonne t = cLargeurOrdinaire;
    // The replacement summary prints only its placeholder and its letter.
    if (AFamille.data() == cRecapRemplacement) t[TailleColImp] = nom == u"ColRecapLettre" ? 80 : 0;
    return t;
}

std::unique_ptr<TXiInfosColonne> g_InfosColonnes;

// Default rows --------------------------------------------------------------------------------

struct TPasseFamille {
    std::span<const char16_t* const> Colonnes;
    // Per column, the lists in the order their rows are added, and which are print lists.
    std::vector<TypeEnumereListe> Listes;
    std::vector<bool> Impression;
};

void AjouterFamille(TXiInfosColonne& ATable, TypeGenreOnglet AOnglet, const TPasseFamille& APasse) {
    for (size_t i = 0; i < APasse.Colonnes.size(); ++i) {
        TypeInfosColonne r;
        r.Contexte = AOnglet;
        r.NomColonne = APasse.Colonnes[i];
        r.Attributs = CTousAttributsColonne;
        r.Taille = Largeur(APasse.Colonnes, i);
        for (size_t l = 0; l < APasse.Listes.size(); ++l) {
            r.Liste = APasse.Listes[l];
            r.GenreFichier = APasse.Impression[l] ? FichierIMP : FichierCFG;
            r.Rang = r.Liste == ListeImpressionCours ? RangImpressionColonneCours(uint32_t(i)) : uint32_t(i);
            ATable.CreerArticle(r);
        }
    }
}

void AjouterLignesParDefaut(TXiInfosColonne& ATable) {
    using L = TypeEnumereListe;
    const std::vector<TPasseFamille> tous = {
        {ColonnesCours(), {ListeAffichageCours, ListeAffichageCoursNP, ListeImpressionCours}, {false, false, true}},
        {ColonnesMatiere(), {ListeAffichageMatiere, ListeImpressionMatiere}, {false, true}},
        {ColonnesServiceMatiere(), {ListeAffichageService, ListeImpressionService}, {false, true}},
        {ColonnesMatiereGEP(), {ListeAffichageMatiereGEP, ListeImpressionMatiereGEP}, {false, true}},
        {ColonnesProf(), {ListeAffichageProf, ListeImpressionProf}, {false, true}},
        {ColonnesGroupe(), {ListeAffichageGroupe, ListeImpressionGroupe}, {false, true}},
        {ColonnesClasse(), {ListeAffichageClasse, ListeImpressionClasse}, {false, true}},
        {ColonnesEleve(),
         {ListeAffichageEleve, ListeSelectionEleve, ListeImpressionEleve, ListeImpressionElevesDeClasse},
         {false, false, true, true}},
        {ColonnesSalle(), {ListeAffichageSalle, ListeImpressionSalle}, {false, true}},
        {ColonnesMEF(), {ListeAffichageMEF, ListeImpressionMEF}, {false, true}},
        {ColonnesServiceClasse(), {ListeAffichageService, ListeImpressionService}, {false, true}},
        {ColonnesResponsable(), {ListeAffichageResponsable, ListeImpressionResponsable}, {false, true}},
        {ColonnesConseil(),
         {ListeImpressionConseilParProfesseur, ListeImpressionConseilParPersonnel, ListeImpressionConseilParEleve,
          ListeImpressionConseilParResponsable},
         {true, true, true, true}},
        {ColonnesParticipant(), {ListeAffichageProfesseurConseil, ListeImpressionProfesseurConseil}, {false, true}},
        {ColonnesParticipant(), {ListeAffichagePersonnelConseil, ListeImpressionPersonnelConseil}, {false, true}},
        {ColonnesParticipant(), {ListeAffichageEleveConseil, ListeImpressionEleveConseil}, {false, true}},
        {ColonnesParticipant(), {ListeAffichageResponsableConseil, ListeImpressionResponsableConseil}, {false, true}},
    };
    const TPasseFamille semaines{ColonnesSemaineCours(), {ListeAffichageSemaineCours, ListeImpressionSemaineCours},
                                 {false, true}};
    const std::vector<TPasseFamille> quotidien = {
        {ColonnesAbsence(),
         {ListeImpressionGrilleAbsence, ListeImpressionListeAbsence, ListeImpressionClasseGrilleAbsence,
          ListeImpressionClasseListeAbsence},
         {true, true, true, true}},
        {ColonnesStatistiquesAbsence(), {ListeImpressionAbsenceStatistique}, {true}},
        {ColonnesRecapRemplacement(), {L(ListeAffichageRecapRemplacement)}, {false}},
    };
    for (int o = GO_Aucun; o <= GO_Courrier; ++o) {
        const auto onglet = TypeGenreOnglet(o);
        AjouterFamille(ATable, onglet, tous[0]);
        if (onglet == GO_Quotidien) AjouterFamille(ATable, onglet, semaines);
        for (size_t f = 1; f < tous.size(); ++f) AjouterFamille(ATable, onglet, tous[f]);
        if (onglet == GO_Quotidien)
            for (const TPasseFamille& p : quotidien) AjouterFamille(ATable, onglet, p);
    }
}

template <int64_t Hi>
void ModifierAttributsColonnes(TypeEnsembleListes AListes, TSet<uint8_t, 0, Hi> AColonnes,
                               std::span<const char16_t* const> AFamille, bool AAjouter, TypeAttributsColonne AAttributs) {
    for (uint32_t l = 0; l < NombreListes; ++l) {
        if (!AListes.Contains(TypeEnumereListe(l))) continue;
        for (size_t c = 0; c < AFamille.size(); ++c)
            if (AColonnes.Contains(uint8_t(c))) ModifierAttributColonne(TypeEnumereListe(l), AFamille[c], AAjouter, AAttributs);
    }
}

uint32_t IndexExact(std::span<const char16_t* const> AFamille, const String& ANom) {
    for (size_t i = 0; i < AFamille.size(); ++i)
        if (ANom == AFamille[i]) return uint32_t(i);
    return 0;
}

// Runs AFaire with the tab forced, put back to none after.
template <class F>
void DansOnglet(TypeGenreOnglet AOnglet, F AFaire) {
    ContexteColonnesForce = AOnglet;
    try {
        AFaire();
    } catch (...) {
        ContexteColonnesForce = GO_Aucun;
        throw;
    }
    ContexteColonnesForce = GO_Aucun;
}

} // namespace

// The table ------------------------------------------------------------------------------------

bool TXiInfosColonne::TOrdreCle::operator()(const TCle& A, const TCle& B) const {
    if (A.Contexte != B.Contexte) return A.Contexte < B.Contexte;
    if (A.Liste != B.Liste) return A.Liste < B.Liste;
    int32_t r = 0;
    ComparerChaines(A.Nom, B.Nom, r);
    return r < 0;
}

uint32_t TXiInfosColonne::CreerArticle(const TypeInfosColonne& ARecord) {
    const TCle cle{ARecord.Contexte, ARecord.Liste, ARecord.NomColonne};
    if (FCle1.contains(cle)) throw EExceptionCreationImpossible();
    FArticles.push_back(ARecord);
    FCourant = uint32_t(FArticles.size());
    FCle1.emplace(cle, FCourant);
    Contenu = ARecord;
    return FCourant;
}

bool TXiInfosColonne::ChercherCle1() {
    auto it = FCle1.find(TCle{Contenu.Contexte, Contenu.Liste, Contenu.NomColonne});
    if (it == FCle1.end()) return false;
    FCourant = it->second;
    Contenu = FArticles[FCourant - 1];
    return true;
}

bool TXiInfosColonne::ModifierArticleCourant() {
    if (FCourant == 0) return false;
    TypeInfosColonne& r = FArticles[FCourant - 1];
    // The key stays the row's: a write never moves a row to another key.
    const TypeGenreOnglet contexte = r.Contexte;
    const TypeEnumereListe liste = r.Liste;
    const String nom = r.NomColonne;
    r = Contenu;
    r.Contexte = contexte;
    r.Liste = liste;
    r.NomColonne = nom;
    return true;
}

std::vector<uint32_t> TXiInfosColonne::NumerosParRang(TypeGenreOnglet AContexte, TypeEnumereListe AListe) const {
    std::vector<uint32_t> r;
    for (uint32_t n = 1; n <= FArticles.size(); ++n)
        if (FArticles[n - 1].Contexte == AContexte && FArticles[n - 1].Liste == AListe) r.push_back(n);
    std::stable_sort(r.begin(), r.end(), [&](uint32_t a, uint32_t b) { return Article(a).Rang < Article(b).Rang; });
    return r;
}

std::vector<uint32_t> TXiInfosColonne::NumerosDuGenre(TypeGenreFichierTlx AGenre) const {
    std::vector<uint32_t> r;
    for (uint32_t n = 1; n <= FArticles.size(); ++n)
        if (FArticles[n - 1].GenreFichier == AGenre) r.push_back(n);
    return r;
}

TXiInfosColonne* InfosColonnes() {
    // Built on first use, with the fixed adjustments of the tabs, before any list reads it.
    if (!g_InfosColonnes) {
        CreerInfosColonnesParDefaut(true);
        AjusterColonnesParOnglet();
    }
    return g_InfosColonnes.get();
}

void CreerInfosColonnesParDefaut(bool ARemplir) {
    LibererInfosColonnes();
    auto table = std::make_unique<TXiInfosColonne>();
    if (ARemplir) AjouterLignesParDefaut(*table);
    g_InfosColonnes = std::move(table);
}

void LibererInfosColonnes() {
    g_InfosColonnes.reset();
}

// Lookups and attributes -------------------------------------------------------------------------

bool ChercherColonne(TypeGenreOnglet AOnglet, TypeEnumereListe AListe, const String& ANomColonne) {
    TXiInfosColonne* t = InfosColonnes();
    t->Contenu.Contexte = AOnglet;
    t->Contenu.Liste = AListe;
    t->Contenu.NomColonne = ANomColonne;
    return t->ChercherCle1();
}

void ModifierAttributColonne(TypeEnumereListe AListe, const String& ANomColonne, bool AAjouter,
                             TypeAttributsColonne AAttributs) {
    const TypeGenreOnglet onglet = ContexteColonnesForce != GO_Aucun ? ContexteColonnesForce : OngletCourant;
    if (!ChercherColonne(onglet, AListe, ANomColonne)) return;
    TXiInfosColonne* t = InfosColonnes();
    if (AAjouter)
        t->Contenu.Attributs += AAttributs;
    else
        t->Contenu.Attributs -= AAttributs;
    t->ModifierArticleCourant();
}

void ModifierAttributColonneDansListes(TypeEnsembleListes AListes, const String& ANomColonne, bool AAjouter,
                                       TypeAttributsColonne AAttributs) {
    for (uint32_t l = 0; l < NombreListes; ++l)
        if (AListes.Contains(TypeEnumereListe(l))) ModifierAttributColonne(TypeEnumereListe(l), ANomColonne, AAjouter, AAttributs);
}

void ModifierAttributsColonnesClasse(TypeEnsembleListes AListes, TypeColonnesClasse AColonnes, bool AAjouter,
                                     TypeAttributsColonne AAttributs) {
    ModifierAttributsColonnes(AListes, AColonnes, ColonnesClasse(), AAjouter, AAttributs);
}

void ModifierAttributsColonnesProf(TypeEnsembleListes AListes, TypeColonnesProf AColonnes, bool AAjouter,
                                   TypeAttributsColonne AAttributs) {
    ModifierAttributsColonnes(AListes, AColonnes, ColonnesProf(), AAjouter, AAttributs);
}

void ModifierAttributsColonnesSalle(TypeEnsembleListes AListes, TypeColonnesSalle AColonnes, bool AAjouter,
                                    TypeAttributsColonne AAttributs) {
    ModifierAttributsColonnes(AListes, AColonnes, ColonnesSalle(), AAjouter, AAttributs);
}

void ModifierAttributsColonnesGroupe(TypeEnsembleListes AListes, TypeColonnesGroupe AColonnes, bool AAjouter,
                                     TypeAttributsColonne AAttributs) {
    ModifierAttributsColonnes(AListes, AColonnes, ColonnesGroupe(), AAjouter, AAttributs);
}

uint32_t NumeroColonneCours(const String& ANom) {
    return IndexExact(ColonnesCours(), ANom);
}

uint32_t NumeroColonneProf(const String& ANom) {
    return IndexExact(ColonnesProf(), ANom);
}

// Rules of the base's settings -------------------------------------------------------------------

bool SitesMultiples() {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base || !base->ParametresSite()) return false;
    return base->ParametresSite()->GenreActivation() != Aucune || (base->XiSite() && base->XiSite()->NombreArticles() > 1);
}

void AjusterColonnesParOnglet() {
    const TypeAttributsColonne autorise{ColAutorise}, visible{ColVisible}, lesDeux{ColAutorise, ColVisible};
    auto retirer = [](std::initializer_list<TypeEnumereListe> AListes, std::initializer_list<const char16_t*> ANoms,
                      TypeAttributsColonne AAttributs) {
        for (TypeEnumereListe l : AListes)
            for (const char16_t* nom : ANoms) ModifierAttributColonne(l, nom, false, AAttributs);
    };
    DansOnglet(GO_TlxAnnuel, [&] {
        retirer({ListeAffichageMatiere, ListeImpressionMatiere}, {u"ColMatiereDiscipline", u"ColMatiereEffectifParGroupe"},
                autorise);
    });
    DansOnglet(GO_Conseil, [&] {
        retirer({ListeImpressionConseilParEleve, ListeImpressionConseilParResponsable}, {u"ColConseilSession"}, visible);
        retirer({ListeImpressionConseilParEleve, ListeImpressionConseilParResponsable}, {u"ColConseilObligation"},
                lesDeux);
    });
    DansOnglet(GO_Quotidien, [&] {
        retirer({ListeImpressionGrilleAbsence},
                {u"HeuresAdmistratives", u"HeuresAccompagnateur", u"HeuresAdminEtAccomp", u"HeuresPersonnelles",
                 u"HeuresClasses", u"HeuresRemplacees", u"Accompagnateur", u"AdonneLieuA"},
                lesDeux);
        retirer({ListeImpressionListeAbsence}, {u"HeuresAdmistratives", u"HeuresAccompagnateur"}, visible);
        retirer({ListeImpressionListeAbsence},
                {u"Matiere", u"HeuresClasses", u"HeuresTotales", u"Remplacant", u"Accompagnateur"}, lesDeux);
        retirer({ListeImpressionClasseGrilleAbsence},
                {u"HeuresAdmistratives", u"HeuresAccompagnateur", u"HeuresAdminEtAccomp", u"HeuresPersonnelles",
                 u"HeuresClasses", u"HeuresRemplacees", u"Matiere", u"Remplacant", u"AdonneLieuA"},
                lesDeux);
        retirer({ListeImpressionClasseListeAbsence},
                {u"Matiere", u"HeuresAdmistratives", u"HeuresAccompagnateur", u"HeuresAdminEtAccomp",
                 u"HeuresPersonnelles", u"HeuresTotales", u"Remplacant", u"Accompagnateur"},
                lesDeux);
    });
}

void MettreAJourColonnesSite() {
    const TypeAttributsColonne lesDeux{ColAutorise, ColVisible};
    for (int o = GO_PreRentree; o <= GO_Courrier; ++o)
        DansOnglet(TypeGenreOnglet(o), [&] {
            const bool sites = SitesMultiples();
            ModifierAttributColonneDansListes({ListeAffichageCours, ListeImpressionCours, ListeAffichageCoursNP},
                                              u"ColCoursSite", sites, lesDeux);
            ModifierAttributsColonnesSalle({ListeAffichageSalle, ListeImpressionSalle}, {uint8_t(2)}, sites, lesDeux);
        });
    RafraichirCompositionDesListes();
}

void MettreAJourColonneInterclasse() {
    TBaseXiBrv* base = BaseXiMoteur();
    const TParametresGrille* grille = base ? base->ParametresGrille() : nullptr;
    const bool active = grille && (grille->InterClasse().FActive[0] || grille->InterClasse().FActive[1]);
    const TypeAttributsColonne lesDeux{ColAutorise, ColVisible};
    TXiInfosColonne* t = InfosColonnes();
    for (int o = GO_PreRentree; o <= GO_Courrier; ++o)
        for (TypeEnumereListe l : {ListeAffichageCours, ListeAffichageCoursNP}) {
            if (!ChercherColonne(TypeGenreOnglet(o), l, u"ColCoursInterclasse")) continue;
            if (active)
                t->Contenu.Attributs += lesDeux;
            else
                t->Contenu.Attributs -= lesDeux;
            t->ModifierArticleCourant();
        }
    RafraichirCompositionDesListes();
}

// Rights and print ranks -------------------------------------------------------------------------

uint32_t DroitDeColonneProf(uint32_t AColonne) {
    auto dans = [&](std::initializer_list<uint32_t> AListe) {
        return std::find(AListe.begin(), AListe.end(), AColonne) != AListe.end();
    };
    auto entre = [&](uint32_t A, uint32_t B) { return AColonne >= A && AColonne <= B; };
    if (dans({5, 7, 8, 56}) || entre(20, 23) || entre(34, 36)) return 44;
    if (dans({9, 19, 55})) return 46;
    if (dans({10, 33, 66})) return 5;
    if (AColonne == 11 || entre(24, 28)) return 42;
    if (entre(12, 18) || entre(60, 62)) return 45;
    if (AColonne == 29) return GetPaysDistribution() == ITALIE ? 5 : 40;
    if (AColonne == 30 || entre(38, 49)) return 40;
    if (AColonne == 37) return 41;
    if (AColonne == 50) return 33;
    if (AColonne == 58) return 27;
    if (AColonne == 63) return 78;
    if (AColonne == 64) return 79;
    if (AColonne == 65) return 80;
    return 38;
}

uint32_t DroitDeColonneClasse(uint32_t AColonne) {
    switch (AColonne) {
    case 9:
    case 10:
    case 15:
    case 25:
    case 26:
        return 76;
    case 2:
    case 3:
    case 4:
    case 5:
    case 8:
    case 27:
    case 28:
    case 30:
    case 31:
    case 32:
    case 33:
        return 77;
    default:
        return AColonne >= 11 && AColonne <= 24 ? 77 : 74;
    }
}

uint32_t RangImpressionColonneCours(uint32_t AColonne) {
    static constexpr uint32_t rangs[30] = {0,  1,  2,  3,  4,  5,  6,  19, 24, 18, 20, 7,  8,  9,  10,
                                           21, 11, 12, 22, 13, 14, 15, 17, 0,  0,  0,  0,  23, 25, 16};
    return AColonne < 30 ? rangs[AColonne] : 0;
}

std::span<const char16_t* const> ColonnesCours() { return cCours; }
std::span<const char16_t* const> ColonnesSemaineCours() { return cSemaineCours; }
std::span<const char16_t* const> ColonnesMatiere() { return cMatiere; }
std::span<const char16_t* const> ColonnesServiceMatiere() { return cServiceMatiere; }
std::span<const char16_t* const> ColonnesMatiereGEP() { return cMatiereGEP; }
std::span<const char16_t* const> ColonnesProf() { return cProf; }
std::span<const char16_t* const> ColonnesGroupe() { return cGroupe; }
std::span<const char16_t* const> ColonnesClasse() { return cClasse; }
std::span<const char16_t* const> ColonnesEleve() { return cEleve; }
std::span<const char16_t* const> ColonnesSalle() { return cSalle; }
std::span<const char16_t* const> ColonnesMEF() { return cMEF; }
std::span<const char16_t* const> ColonnesServiceClasse() { return cServiceClasse; }
std::span<const char16_t* const> ColonnesResponsable() { return cResponsable; }
std::span<const char16_t* const> ColonnesConseil() { return cConseil; }
std::span<const char16_t* const> ColonnesParticipant() { return cParticipant; }
std::span<const char16_t* const> ColonnesAbsence() { return cAbsence; }
std::span<const char16_t* const> ColonnesStatistiquesAbsence() { return cStatistiquesAbsence; }
std::span<const char16_t* const> ColonnesRecapRemplacement() { return cRecapRemplacement; }

// The verification of a whole school base damaged in the tables of its structure: the forecast,
// the timetable's courses, calendars and constraints, the people and establishments, the
// competences, coefficients and families, the letters' templates and the web's categories and
// events. Each damage alone gives exactly its lines and a correcting run repairs it; all of them
// at once are repaired in one commit that a logged-in client receives and the journal replays,
// and a second check gives only what the verifiers leave.

#include "foundation/rtl/Format.h"
#include "tables/competences/TableBrv_Competence.h"
#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/competences/TableBrv_RelationItemNiveau.h"
#include "tables/competences/TableBrv_RelationSousItemNiveau.h"
#include "tables/competences/TableBrv_SousItem.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/establishment/TableCP_Entete.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/homework/TableBrv_ContenuDeCours.h"
#include "tables/homework/TableBrv_DossierProgression.h"
#include "tables/internships/TableBrv_Entreprise.h"
#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_FamilleGenerique.h"
#include "tables/marks/TableBrv_JeuCoefficient.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_CoordonneesMemoire.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/references/TableBrv_RelationEtablissementLV1.h"
#include "tables/orientation/TableBrv_RelationSpeEtablissement.h"
#include "tables/orientation/TableBrv_RelationSpeOption.h"
#include "tables/orientation/TableBrv_Spe.h"
#include "tables/remaining/TableBrv_Correspondance.h"
#include "tables/schoollife/TableCP_LettreType.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/web/TableBrv_DocJointEtablissement.h"
#include "tables/web/TableBrv_InternetCategorie.h"
#include "tables/web/TableBrv_InternetEvenement.h"
#include "verification/tests/VerificationBaseCompleteEssai.h"
#include "verification/tests/VerificationServeurEssai.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace essai_verification_base_complete_structure {

using namespace essai_verification_base_complete;

using F = TBaseEcoleCompleteEssai;

// A competence that no level's item or sub-item list names (those links stay when the competence
// goes), with its sub-items.
bool CompetenceLibre(TBaseXiBrv* B, uint32_t ACompetence) {
    std::vector<uint32_t> nommees = B->XiSousItem()->NumerosSousItemsDeLaCompetence(ACompetence);
    nommees.push_back(ACompetence);
    for (uint32_t n : *B->XiRelationItemNiveau())
        if (std::ranges::count(nommees,
                               B->XiRelationItemNiveau()->GetArticleExistant(n)->Contenu().NumeroItem))
            return false;
    for (uint32_t n : *B->XiRelationSousItemNiveau())
        if (std::ranges::count(
                nommees, B->XiRelationSousItemNiveau()->GetArticleExistant(n)->Contenu().NumeroSousItem))
            return false;
    return true;
}

uint32_t PremiereCompetenceLibre(TBaseXiBrv* B) {
    for (uint32_t n : *B->XiCompetence())
        if (CompetenceLibre(B, n)) return n;
    return 0;
}

uint32_t PremierElementPilierLibre(TBaseXiBrv* B) {
    for (uint32_t n : *B->XiElementPilierDeCompetence()) {
        const std::vector<uint32_t> competences = B->XiCompetence()->NumerosCompetencesDeLElement(n);
        if (std::ranges::all_of(competences, [&](uint32_t c) { return CompetenceLibre(B, c); })) return n;
    }
    return 0;
}

std::string Ligne(const String& ATexte) {
    return ToUtf8(ATexte);
}

// The damages, one a table.
std::vector<TCasDegat> Cas() {
    return {
        // A cancellation for an absence that is gone, which no replacement request names, is
        // deleted (the whole base's cancellations are of other causes).
        {"TXiAnnulationCours", Xi<TXiAnnulationCours>(),
         [](F& b) {
             TXiAnnulationCours* t = b.Base()->XiAnnulationCours();
             TypeAnnulationCours a = t->GetArticleExistant(Premier<TypeAnnulationCours>(t))->Contenu();
             a.GenreCauseAnnulation = cacAbsence;
             a.NumeroCauseAnnulation = 999;
             const uint32_t n = b.Ecrire(t, a);
             return TDegat{Referencement("TXiAnnulationCours", "TVerificateurAnnulationCours", n),
                           t->IdentDeNumero(n), Supprime};
         }},
        // The first calendar loses its link to the whole year through the empty alternation: its
        // service makes the year's links again.
        {"TXiCalendrier", Xi<TXiCalendrier>(),
         [](F& b) {
             TBaseXiBrv* B = b.Base();
             const uint32_t calendrier = Premier<TypeCalendrier>(B->XiCalendrier());
             const uint32_t vide = B->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
             const uint32_t annee = B->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
             TXiRelationAlternancePeriodeCalendrierCalendrier* liens =
                 B->XiRelationAlternancePeriodeCalendrierCalendrier();
             liens->Supprimer(liens->ChercherRelationAPCC(vide, calendrier, annee));
             // The calendar's other links to the year then miss their empty alternation's.
             std::vector<std::string> lignes = {Ligne(Format(
                 u"Il manque des relation nécessaires entre l'année complète et le calendrier numéro %d",
                 calendrier))};
             for (uint32_t n : *liens) {
                 const TypeRelationAlternancePeriodeCalendrierCalendrier l =
                     liens->GetArticleExistant(n)->Contenu();
                 if (l.NumeroCalendrier == calendrier && l.NumeroPeriodeCalendrier == annee)
                     lignes.push_back(Ligne(Format(
                         u"La période calendrier%dn'est pas liée au calendrier%dpar l'alternance par défaut ",
                         annee, calendrier)));
             }
             return TDegat{
                 lignes, B->XiCalendrier()->IdentDeNumero(calendrier), [](TBaseXiBrv* B, uint32_t n) {
                     return n != 0 &&
                            B->XiRelationAlternancePeriodeCalendrierCalendrier()->ChercherRelationAPCC(
                                B->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide), n,
                                B->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete()) != 0;
                 }};
         }},
        // A copy of a user base's group with no name and no group is deleted (the whole base's
        // copies are all named by the users' copies: one is written).
        {"TXiCopieGroupeUtilisateur", Xi<TXiCopieGroupeUtilisateur>(),
         [](F& b) {
             TXiCopieGroupeUtilisateur* t = b.Base()->XiCopieGroupeUtilisateur();
             TypeCopieGroupeUtilisateur c =
                 t->GetArticleExistant(Premier<TypeCopieGroupeUtilisateur>(t))->Contenu();
             c.NumeroOriginal = 0;
             c.Nom.clear();
             const uint32_t n = b.Ecrire(t, c);
             return TDegat{
                 {Ligne(Format(u"La copie groupe utilisateur n°%d a un champ nom non renseigné.", n))},
                 t->IdentDeNumero(n),
                 Supprime};
         }},
        // A family for no kind of element, which nothing names, is deleted.
        {"TXiFamille", Xi<TXiFamille>(),
         [](F& b) {
             TXiFamille* t = b.Base()->XiFamille();
             uint32_t n = 0;
             for (uint32_t f : *t)
                 if (!n && t->NombreReferences(f) == 0) n = f;
             TypeFamille f = t->GetArticleExistant(n)->Contenu();
             f.GenresFamille = TypeGenresFamille{};
             t->ModifierArticleSansControle(n, f);
             return TDegat{{Ligne(Format(u"GenreFamille incorrect pour la Famille numéro %d", n))},
                           t->IdentDeNumero(n),
                           Supprime};
         }},
        // A national-file group's name trimmed through its service.
        {"TXiGroupeGEP", Xi<TXiGroupeGEP>(),
         [](F& b) {
             TXiGroupeGEP* t = b.Base()->XiGroupeGEP();
             const uint32_t n = Premier<TypeGroupeGEP>(t);
             TypeGroupeGEP g = t->GetArticleExistant(n)->Contenu();
             g.Nom = g.Nom + u" ";
             t->ModifierArticleSansControle(n, g);
             return TDegat{{Ligne(Format(u"Le nom du groupe gep numéro %d contient des espaces", n))},
                           t->IdentDeNumero(n),
                           [](TBaseXiBrv* B, uint32_t n) {
                               TypeGroupeGEP g{};
                               return B->XiGroupeGEP()->TryLireArticle(n, g) && !g.Nom.empty() &&
                                      Trim(g.Nom) == g.Nom;
                           }};
         }},
        // A managed establishment's lost letterhead becomes the principal one.
        {"TXiEtablissementBase", Xi<TXiEtablissementBase>(),
         [](F& b) {
             TXiEtablissementBase* t = b.Base()->XiEtablissementBase();
             const uint32_t n = Premier<TypeEtablissementBase>(t);
             TypeEtablissementBase e = t->GetArticleExistant(n)->Contenu();
             e.NumeroEnteteParDefaut = 999;
             t->ModifierArticleSansControle(n, e);
             return TDegat{Referencement("TXiEtablissementBase", "TVerificateurEtablissementBase", n),
                           t->IdentDeNumero(n), [](TBaseXiBrv* B, uint32_t n) {
                               TypeEtablissementBase e{};
                               return B->XiEtablissementBase()->TryLireArticle(n, e) &&
                                      e.NumeroEnteteParDefaut == B->XiEntete()->NumeroEntetePrincipal();
                           }};
         }},
        // A forecast alignment's lost subject becomes the empty subject, then that of the one
        // service it stands for; with every damage at once, it goes with the forecast rows that
        // others delete.
        {"TXiAlignementPrevisionnel", Xi<TXiAlignementPrevisionnel>(),
         [](F& b) {
             TXiAlignementPrevisionnel* t = b.Base()->XiAlignementPrevisionnel();
             const uint32_t n = Premier<TypeAlignementPrevisionnel>(t);
             TypeAlignementPrevisionnel a = t->GetArticleExistant(n)->Contenu();
             a.NumeroMatiere = 999;
             t->ModifierArticleSansControle(n, a);
             return TDegat{
                 Referencement("TXiAlignementPrevisionnel", "TVerificateurAlignementPrevisionnel", n),
                 t->IdentDeNumero(n), [](TBaseXiBrv* B, uint32_t n) {
                     TypeAlignementPrevisionnel a{};
                     return n == 0 || (B->XiAlignementPrevisionnel()->TryLireArticle(n, a) &&
                                       B->XiMatiere()->Existe(a.NumeroMatiere));
                 }};
         }},
        // The rows named by others are deleted through their services, which take those along.
        ReferenceCassee<TXiAlignementMatierePrevisionnel>(
            "TXiAlignementMatierePrevisionnel", "TVerificateurAlignementMatierePrevisionnel",
            +[](TypeAlignementMatierePrevisionnel& R) { R.NumeroMatiere = 999; }),
        ReferenceCassee<TXiCoefficientGeneral>(
            "TXiCoefficientGeneral", "TVerificateurCoefficientGeneral",
            +[](TypeCoefficientGeneral& R) { R.NumeroMatiere = 999; }),
        // With its sub-items and the pupils' results; one that no level's list names.
        ReferenceCassee<TXiCompetence>(
            "TXiCompetence", nullptr, +[](TypeCompetence& R) { R.NumeroElementPilierDeCompetence = 999; },
            PremiereCompetenceLibre),
        // With its convocations and unavailabilities.
        ReferenceCassee<TXiConseilDeClasse>(
            "TXiConseilDeClasse", nullptr, +[](TypeConseilDeClasse& R) { R.NumeroCours = 999; }),
        // A progression folder deleted takes its contents along.
        {"TXiContenuDeCours", Xi<TXiContenuDeCours>(),
         [](F& b) {
             TDegat d = ReferenceEffacee<TXiContenuDeCours>("TXiContenuDeCours", nullptr,
                                                            &TypeContenuDeCours::NumeroCategorie)
                            .Abimer(b);
             d.Repare = [](TBaseXiBrv* B, uint32_t n) {
                 TypeContenuDeCours c{};
                 return n == 0 || (B->XiContenuDeCours()->TryLireArticle(n, c) && c.NumeroCategorie == 0);
             };
             return d;
         }},
        ReferenceCassee<TXiContrainteMatiereClasse>(
            "TXiContrainteMatiereClasse", "TVerificateurContrainteMatiereClasse",
            +[](TypeContrainteMatiereClasse& R) { R.NumeroMatiere1 = 999; }),
        ReferenceEffacee<TXiCoordonnees>("TXiCoordonnees", "TVerificateurCoordonnees",
                                         &TypeCoordonnees::NumeroVille),
        ReferenceCassee<TXiCorrespondance>(
            "TXiCorrespondance", nullptr, +[](TypeCorrespondance& R) { R.IdentVRT = 999; }),
        ReferenceEffacee<TXiCours>("TXiCours", "TVerificateurCours", &TypeCours::NumeroLibelle),
        // The level cleared, then the forecast course's classes' again (none when their own is
        // cleared too); with every damage at once, the course goes with the forecast rows that
        // others delete.
        {"TXiCoursPrevisionnel", Xi<TXiCoursPrevisionnel>(),
         [](F& b) {
             TDegat d = ReferenceEffacee<TXiCoursPrevisionnel>("TXiCoursPrevisionnel",
                                                               "TVerificateurCoursPrevisionnel",
                                                               &TypeCoursPrevisionnel::NumeroNiveau)
                            .Abimer(b);
             d.Repare = [](TBaseXiBrv* B, uint32_t n) {
                 TypeCoursPrevisionnel c{};
                 return n == 0 || (B->XiCoursPrevisionnel()->TryLireArticle(n, c) &&
                                   (c.NumeroNiveau == 0 || B->XiNiveau()->Existe(c.NumeroNiveau)));
             };
             return d;
         }},
        // The forecast courses of the class's level then have another level than their class (a
        // course whose own level is broken is not checked for it).
        {"TXiClassePrev", Xi<TXiClassePrev>(),
         [](F& b) {
             TXiClassePrev* t = b.Base()->XiClassePrev();
             const uint32_t niveau =
                 t->GetArticleExistant(Premier<TypeClassePrev>(t))->Contenu().NumeroNiveau;
             TDegat d =
                 ReferenceEffacee<TXiClassePrev>("TXiClassePrev", nullptr, &TypeClassePrev::NumeroNiveau)
                     .Abimer(b);
             for (uint32_t n : *b.Base()->XiCoursPrevisionnel())
                 if (b.Base()->XiCoursPrevisionnel()->GetArticleExistant(n)->Contenu().NumeroNiveau == niveau)
                     d.Lignes.push_back(
                         ToUtf8(Format(u"Niveau incohérent pour le CoursPrevisionnel numéro %d", n)));
             return d;
         }},
        ReferenceEffacee<TXiDiscipline>("TXiDiscipline", nullptr, &TypeDiscipline::NumeroDisciplineGEP),
        ReferenceCassee<TXiDisponibilite>(
            "TXiDisponibilite", "TVerificateurDisponibilite",
            +[](TypeDisponibilite& R) { R.NumeroArticle = 999; }),
        ReferenceEffacee<TXiDivisionGEP>("TXiDivisionGEP", "TVerificateurDivisionGEP",
                                         &TypeDivisionGEP::NumeroProfPrincipal),
        ReferenceCassee<TXiDocJointEtablissement>(
            "TXiDocJointEtablissement", nullptr,
            +[](TypeDocJointEtablissement& R) { R.LienExterne.NumeroFichierExterne = 999; }),
        // With its elements and sub-folders.
        ReferenceCassee<TXiDossierProgression>(
            "TXiDossierProgression", nullptr, +[](TypeDossierProgression& R) { R.NumeroProgression = 999; }),
        // With its competences, none of which a level's list names.
        ReferenceCassee<TXiElementPilierDeCompetence>(
            "TXiElementPilierDeCompetence", nullptr,
            +[](TypeElementPilierDeCompetence& R) { R.NumeroPalier = 999; }, PremierElementPilierLibre),
        ReferenceEffacee<TXiEleve>("TXiEleve", "TVerificateurEleve", &TypeEleve::NumeroCivilite),
        ReferenceEffacee<TXiEleveGEP>("TXiEleveGEP", "TVerificateurEleveGEP",
                                      &TypeEleveGEP::NumeroProvenance),
        ReferenceEffacee<TXiEntreprise>("TXiEntreprise", nullptr,
                                        &TypeEntreprise::NumeroDomaineProfessionnel),
        ReferenceEffacee<TXiEtablissement>("TXiEtablissement", nullptr, &TypeEtablissement::NumeroZone),
        ReferenceCassee<TXiEvaluation>(
            "TXiEvaluation", nullptr, +[](TypeEvaluation& R) { R.NumeroMatiere = 999; }),
        ReferenceCassee<TXiFamilleGenerique>(
            "TXiFamilleGenerique", nullptr, +[](TypeFamilleGenerique& R) { R.NumeroProfesseur = 999; }),
        ReferenceEffacee<TXiGroupe>("TXiGroupe", "TVerificateurGroupe", &TypeGroupe::NumeroNiveau),
        ReferenceEffacee<TXiInspecteurPedagogique>("TXiInspecteurPedagogique", nullptr,
                                                   &TypeInspecteurPedagogique::NumeroCivilite),
        ReferenceEffacee<TXiInternetCategorie>("TXiInternetCategorie", nullptr,
                                               &TypeInternetCategorie::NumeroFichierExterne),
        ReferenceEffacee<TXiInternetEvenement>("TXiInternetEvenement", nullptr,
                                               &TypeInternetEvenement::NumeroIndividu),
        ReferenceCassee<TXiJeuCoefficient>(
            "TXiJeuCoefficient", nullptr, +[](TypeJeuCoefficient& R) { R.NumeroClasse = 999; }),
        ReferenceEffacee<TXiLettreTypeCP>("TXiLettreType", nullptr, &TypeLettreTypeCP::NumeroEntete),
    };
}

// The damages of a table alone, not among those at once: the principal letterhead's number
// naming nothing (the oldest letterhead becomes the principal one; the managed establishments'
// lost letterheads, whose references are corrected before the letterheads' rule runs, would take
// that number), and a national-file address whose town is gone (the whole base keeps none, and
// a file read back has none: they are kept in memory only), and an establishment's first
// language naming nothing (the damages at once break that row's establishment), and the
// orientation specialities and their links.
std::vector<TCasDegat> CasSeuls() {
    return {
        ReferenceCassee<TXiRelationEtablissementLV1>("TXiRelationEtablissementLV1", nullptr,
                                                     +[](TypeRelationEtablissementLV1& r) { r.NumeroLV1 = 999; }),
        ReferenceCassee<TXiSpecialite>("TXiSpecialite", nullptr,
                                       +[](TypeSpecialite& r) { r.NumeroOrientation = 999; }),
        ReferenceEffacee<TXiSpecialite>("TXiSpecialite", nullptr, &TypeSpecialite::NumeroSecteurDActivite),
        ReferenceCassee<TXiRelationSpecialiteEtablissement>(
            "TXiRelationSpecialiteEtablissement", nullptr,
            +[](TypeRelationSpecialiteEtablissement& r) { r.NumeroEtablissement = 999; }),
        ReferenceCassee<TXiRelationSpecialiteOption>("TXiRelationSpecialiteOption", nullptr,
                                                     +[](TypeRelationSpecialiteOption& r) { r.NumeroOption = 999; }),
        {"TXiEntete", Xi<TXiEnteteCP>(),
         [](F& b) {
             TXiEnteteCP* t = b.Base()->XiEntete();
             const uint32_t principale = t->NumeroEntetePrincipal();
             t->SetNumeroEntetePrincipal(999);
             return TDegat{{"Entete principal inexistant (Table TXiEntete)"},
                           t->IdentDeNumero(principale),
                           [](TBaseXiBrv* B, uint32_t n) {
                               return n != 0 && B->XiEntete()->NumeroEntetePrincipal() == n;
                           }};
         }},
        {"TXiCoordonneesMemoire", Xi<TXiCoordonneesMemoire>(),
         [](F& b) {
             TXiCoordonnees* adresses = b.Base()->XiCoordonnees();
             TypeCoordonnees c = adresses->GetArticleExistant(Premier<TypeCoordonnees>(adresses))->Contenu();
             c.NumeroVille = 999;
             const uint32_t n = b.Ecrire(b.Base()->XiCoordonneesMemoire(), c);
             const uint32_t ident = b.Base()->XiCoordonneesMemoire()->IdentDeNumero(n);
             return TDegat{Referencement("TXiCoordonneesMemoire", nullptr, n), ident,
                           [](TBaseXiBrv* B, uint32_t n) {
                               TypeCoordonnees c{};
                               return B->XiCoordonneesMemoire()->TryLireArticle(n, c) && c.NumeroVille == 0;
                           }};
         }},
    };
}

// Each damage on a whole school of its own: a check gives its lines and leaves the file as it
// was, the correcting run repairs it, and a second check finds nothing.
TEST(VerificationBaseCompleteStructure, EachDamageAloneIsListedThenRepaired) {
    std::vector<TCasDegat> cas = Cas();
    for (TCasDegat& c : CasSeuls()) cas.push_back(std::move(c));
    for (const TCasDegat& c : cas) {
        SCOPED_TRACE(c.Table);
        F b;
        TDegat degat = c.Abimer(b);
        b.Couple.Enregistrer();
        auto repare = [&] { return degat.Repare(b.Base(), c.Xi(b.Base())->NumeroDeIdent(degat.Ident)); };
        EXPECT_FALSE(repare()) << "damaged";

        const std::string octets = OctetsFichierEssai(b.Couple.Net->NomFichier());
        std::vector<std::string> trouvees = Rapport(b.Base(), false);
        EXPECT_TRUE(OctetsFichierEssai(b.Couple.Net->NomFichier()) == octets)
            << "a check wrote to the base file";
        std::sort(trouvees.begin(), trouvees.end());
        // The report's reference faults come under one heading.
        if (std::any_of(degat.Lignes.begin(), degat.Lignes.end(),
                        [](const std::string& l) { return l.starts_with("TABLE "); }))
            degat.Lignes.push_back("DETECTION DE PROBLEMES DE REFERENCEMENTS");
        std::sort(degat.Lignes.begin(), degat.Lignes.end());
        EXPECT_EQ(Texte(trouvees), Texte(degat.Lignes));

        EXPECT_FALSE(Rapport(b.Base(), true).empty());
        EXPECT_TRUE(repare()) << "repaired";
        EXPECT_EQ(Texte(Rapport(b.Base(), false)), "") << "a second check";
    }
}

// What the verifiers leave: a class of an earlier year keeps its lost level (its table refuses
// a class without one).
std::vector<TCasDegat> Restes() {
    return {
        ReferenceEffacee<TXiClasseHistorique>("TXiClasseHistorique", nullptr,
                                              &TypeClasseHistorique::NumeroNiveau),
    };
}

class VerificationBaseCompleteStructureServeur : public TVerificationServeurEssai<F> {};

// Every damage at once: a check lists them all, the correcting run ends and repairs them in one
// commit that a logged-in client receives and the journal replays; a second check gives only
// what the verifiers leave.
TEST_F(VerificationBaseCompleteStructureServeur, AllDamagesAtOnceAreRepairedInOneCommit) {
    std::vector<TCasDegat> cas = Cas();
    std::vector<std::string> attendues;
    std::vector<TDegat> degats;
    for (const TCasDegat& c : cas) {
        degats.push_back(c.Abimer(B));
        attendues.insert(attendues.end(), degats.back().Lignes.begin(), degats.back().Lignes.end());
    }
    std::vector<std::string> restes = {"DETECTION DE PROBLEMES DE REFERENCEMENTS"};
    for (const TCasDegat& c : Restes()) {
        const TDegat reste = c.Abimer(B);
        restes.insert(restes.end(), reste.Lignes.begin(), reste.Lignes.end());
    }
    attendues.insert(attendues.end(), restes.begin() + 1, restes.end());
    attendues.push_back("DETECTION DE PROBLEMES DE REFERENCEMENTS");
    B.Couple.Enregistrer();
    auto repare = [&](size_t i, TBaseXiBrv* ABase) {
        return degats[i].Repare(ABase, cas[i].Xi(ABase)->NumeroDeIdent(degats[i].Ident));
    };

    const std::string octets = OctetsFichierEssai(B.Couple.Net->NomFichier());
    std::vector<std::string> trouvees = Rapport(B.Base(), false);
    EXPECT_TRUE(OctetsFichierEssai(B.Couple.Net->NomFichier()) == octets) << "a check wrote to the base file";
    std::sort(attendues.begin(), attendues.end());
    std::sort(trouvees.begin(), trouvees.end());
    EXPECT_EQ(Texte(trouvees), Texte(attendues));

    size_t vues = 0;
    essai_serveur::TClientServeurEssai& temoin = Temoin(vues);
    {
        ComPtr<ITransactionBase> transaction;
        B.Base()->DebuterTransaction(false, transaction);
        EXPECT_FALSE(Rapport(B.Base(), true).empty());
        transaction->Valider();
    }
    VerifierUnCommit(temoin, vues);
    for (size_t i = 0; i < cas.size(); ++i) EXPECT_TRUE(repare(i, B.Base())) << cas[i].Table << ": repaired";
    std::vector<std::string> secondes = Rapport(B.Base(), false);
    std::sort(secondes.begin(), secondes.end());
    std::sort(restes.begin(), restes.end());
    EXPECT_EQ(Texte(secondes), Texte(restes)) << "a second check";

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    for (size_t i = 0; i < cas.size(); ++i)
        EXPECT_TRUE(repare(i, relue->BaseXi.get())) << cas[i].Table << ": replayed";
}

} // namespace essai_verification_base_complete_structure

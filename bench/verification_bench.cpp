// A check-only verification of a loaded school base (the school verifier with every table
// verifier registered in this build, {OV_AvecMessage, OV_InvocationManuelle}: what the
// verify-base order runs), on generated schools of 10,000 courses (1,000 pupils, 100 rooms,
// one room link per course) and of 1,000 courses (a tenth of each), every course placed.
//
//   - "verification_sur_lecture": the check of the larger school against reading the same base
//     from its file (TNetBase::LireBase of a fresh couple, which makes no verifier), the two
//     timed in turn in each round. Goal: at most 1.
//   - "par_cours": the check's cost per course at 10,000 courses over that at 1,000. Goal: at
//     most 1.3 (a check grows with the rows, not faster).
//
//   - "superposition_sur_verification": the same check with the courses' overlap analysis
//     against it without, on the larger school (reported).
//
//   - "par_eleve": the verifiers of the people, structure and timetable tables (logins, pupils,
//     teachers, guardians, classes, partitions, forecast, availabilities, enrolments...) on
//     schools of 10,000 and 1,000 pupils (one course, a class membership and a guardian per
//     pupil; a class per 25 pupils, a teacher per 20), their cost per pupil at 10,000 over that
//     at 1,000. Goal: at most 1.3 (no rule scans a table per article).
//   - "verification_eleves_sur_lecture": the whole check of the 10,000-pupil school against
//     reading it (reported).
//   - "verification_complete_sur_lecture": the whole check of a school with a row in every table
//     the verifiers check (the tests' whole school base, its rows consistent, below the larger
//     course school) against reading it. Goal: at most 1.5.
//
// The two first rows run without the overlap analysis. Each side is
// timed in the thread's processor time and keeps its lowest of alternating passes (RatiosBanc.h);
// the verifier is made once per base, untimed, as the server makes it once per base.

#include "bench/RatiosBanc.h"
#include "bench/TransactionBanc.h"
#include "data/persistence/tests/OctetsEssai.h"
#include "data/settings/OptionsBrivel.h"
#include "foundation/rtl/Format.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/VerificateurBaseBrv.h"
#include "verification/tests/BaseEcoleCompleteEssai.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <limits>
#include <map>
#include <memory>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace verification_banc {

constexpr uint32_t kGrande = 10000, kPetite = 1000;

// The verifiers of the people, structure and timetable tables; those not built are skipped.
constexpr const char16_t* kVerificateursPersonnesStructure[] = {
    u"TVerificateurAlignementMatierePrevisionnel", u"TVerificateurAlignementPrevisionnel", u"TVerificateurAlternance",
    u"TVerificateurAuthentifiant", u"TVerificateurBasesProfesseurs", u"TVerificateurCahierDeTexte",
    u"TVerificateurCivilite", u"TVerificateurClasse", u"TVerificateurClassePrev", u"TVerificateurConseilDeClasse",
    u"TVerificateurContenuDeCours", u"TVerificateurContraintesClasse", u"TVerificateurContraintesProfesseur",
    u"TVerificateurConvocationConseil", u"TVerificateurCoordonnees", u"TVerificateurCoordonneesMemoire",
    u"TVerificateurCopieGroupeUtilisateur", u"TVerificateurCopieUtilisateur", u"TVerificateurCoursGenantSession",
    u"TVerificateurCoursPrevisionnel", u"TVerificateurDatesSession", u"TVerificateurDatesStage",
    u"TVerificateurDiscipline", u"TVerificateurDisponibilite", u"TVerificateurDisponibiliteRencontre",
    u"TVerificateurDivisionGEP", u"TVerificateurEleve", u"TVerificateurEleveGEP", u"TVerificateurEntreprise",
    u"TVerificateurEtablissement", u"TVerificateurExamenScolaire", u"TVerificateurFamille",
    u"TVerificateurFamilleGenerique", u"TVerificateurGroupeGEP", u"TVerificateurHoraireSession",
    u"TVerificateurHorsEquipePedagogiqueRestreinte", u"TVerificateurIndisponibiliteParticipantConseil",
    u"TVerificateurInfosDemandeRemplacement", u"TVerificateurIPR", u"TVerificateurMaitreDeStage",
    u"TVerificateurMatiere", u"TVerificateurMatiereGEP", u"TVerificateurMEF", u"TVerificateurMEFGEP",
    u"TVerificateurMemoCours", u"TVerificateurMetaMatiere", u"TVerificateurModalite",
    u"TVerificateurModificationRessource", u"TVerificateurPartition", u"TVerificateurPeriodeCalendrier",
    u"TVerificateurPersonnel", u"TVerificateurPersonnelHistorique", u"TVerificateurPoleDisciplinaire",
    u"TVerificateurPrecisionDroit", u"TVerificateurPrefsOptim", u"TVerificateurPrioriteRessourceGroupeDeSalles",
    u"TVerificateurProfesseur", u"TVerificateurProfesseurGEP", u"TVerificateurProfesseurHistorique",
    u"TVerificateurProfesseurPrevisionnel", u"TVerificateurPublication", u"TVerificateurRelationAbsenceRessourceProf",
    u"TVerificateurRelationAlternancePeriodeCalendrierCalendrier", u"TVerificateurRelationAssouplissementMatiereRessource",
    u"TVerificateurRelationClasseMatiere", u"TVerificateurRelationClasseMEF", u"TVerificateurRelationClassePrevMEF",
    u"TVerificateurRelationClasseSessionRencontre", u"TVerificateurRelationClasseSimulation",
    u"TVerificateurRelationCoursServiceGEP", u"TVerificateurRelationCoursSubstitut",
    u"TVerificateurRelationDisciplineStructurePRV", u"TVerificateurRelationDivisionMEFGEP",
    u"TVerificateurRelationEleveGEPResponsableGEP", u"TVerificateurRelationEleveResponsable",
    u"TVerificateurRelationGroupeComposante", u"TVerificateurRelationGroupeDivisionGEP",
    u"TVerificateurRelationGroupeEleveGEP", u"TVerificateurRelationInspecteurDiscipline",
    u"TVerificateurRelationMatiereEleve", u"TVerificateurRelationMatiereEleveGEP", u"TVerificateurRelationMatiereMatiereGEP",
    u"TVerificateurRelationMatiereMEFGEP", u"TVerificateurRelationMetaMatiereEleve",
    u"TVerificateurRelationNiveauMetaMatiere", u"TVerificateurRelationPartiesDeClasse",
    u"TVerificateurRelationPersonnelRessource", u"TVerificateurRelationProfAHE", u"TVerificateurRelationProfesseurEtablissementVS",
    u"TVerificateurRelationProfesseurPrevisionnel", u"TVerificateurRelationProfesseurProfesseurGEP",
    u"TVerificateurRelationProfessionSituation", u"TVerificateurRelationProfMatiere", u"TVerificateurRelationProfMetaMatiere",
    u"TVerificateurRelationProfNiveau", u"TVerificateurRelationProfPoleDisciplinaire",
    u"TVerificateurRelationProfsIncompatibles", u"TVerificateurRelationRelationsMatiereMEF",
    u"TVerificateurRelationRemplacantMatiere", u"TVerificateurRelationRencontreMatiere",
    u"TVerificateurRelationRencontreResponsable", u"TVerificateurRelationRessourceEleve", u"TVerificateurRelationSalles",
    u"TVerificateurRelationServicePrevisionnelMatiereMEF", u"TVerificateurRelationServicesPrevisionnels",
    u"TVerificateurRelationSessionRencontreProfSalle", u"TVerificateurRelationStructureMatiereMEF",
    u"TVerificateurRelationStructureServiceClassePrev", u"TVerificateurRelationTravailAFaireEleve",
    u"TVerificateurRelationViolationCours", u"TVerificateurRencontre", u"TVerificateurResponsable",
    u"TVerificateurResponsableGEP", u"TVerificateurSaisiePrecision", u"TVerificateurSalle", u"TVerificateurService",
};

// A school of ACours courses and AEleves pupils written once to its file, and the same base read
// back from it: the loaded base the verifier checks.
// AComplete: the generated rows are added to the whole school base, which fills every other table.
struct TEcoleVerificationBanc {
    TEcoleVerificationBanc(uint32_t ACours, uint32_t AEleves, bool AComplete = false)
        : Cours(ACours), Eleves(AEleves), Fichier(Dossier.Nom("ecole.tlx")) {
        if (AComplete) {
            TEcoleCompleteEssai ecole;
            for (uint32_t n : *ecole.Base()->XiCalendrier()) Calendrier = Calendrier ? Calendrier : n;
            Remplir(ecole.Base());
            ecole.Couple.Enregistrer();
            NombreCours = ecole.Base()->XiCours()->NombreArticles();
            std::filesystem::copy_file(ToUtf8(ecole.Couple.Net->NomFichier()), ToUtf8(Fichier));
        } else {
            TCoupleBrvEssai ecriture;
            ecriture.Creer(Fichier);
            Remplir(ecriture.BaseXi.get());
            ecriture.Enregistrer();
            NombreCours = Cours;
        }
        // A base holds its file while it is open: the checked base is read from a copy.
        const String copie = Dossier.Nom("chargee.tlx");
        std::filesystem::copy_file(ToUtf8(Fichier), ToUtf8(copie));
        Lire(Chargee, copie);
        Verificateur = TVerificateurBaseBrv::CreerPourServeur(Chargee.BaseXi.get());
        ComPtr<IErreur> resultat;
        Verificateur->Verifier(Options().get(), resultat);
        if (resultat)
            throw Exception(u"the bench's school is not clean: " + TexteResultats(resultat.get(), true, u"\r\n"));
    }

    void Remplir(TBaseXiBrvEssai* B) {
        EnUneTransactionBanc(B, [&] {
            std::vector<uint32_t> salles;
            for (uint32_t i = 0; i < Cours / 100; ++i) {
                TypeSalle s{};
                B->XiSalle()->RemplirArticleDefaut(s);
                s.Nom = NomDuRangBanc(i);
                salles.push_back(B->XiSalle()->CreerArticle(s));
            }
            RemplirPersonnes(B);
            // The weeks of the whole-year period, so that courses and links follow the calendar;
            // each room holds at most one course per place, so that nothing overlaps.
            TXiPeriodeCalendrier* periodes = B->XiPeriodeCalendrier();
            TypePeriodeCalendrier annee{};
            periodes->LireArticle(periodes->NumeroPeriodeAnneeComplete(), annee);
            const TypeDomaine semaines = annee.DomainePeriode;
            const uint32_t places = B->ParametresGrille()->PlacesParSemaine();
            if (places * salles.size() < Cours) throw Exception(u"the bench's grid is too small for its courses");
            for (uint32_t i = 0; i < Cours; ++i) {
                TypeCours c;
                B->XiCours()->RemplirArticleDefaut(c);
                c.NumeroSite = B->XiSite()->NumeroSitePrincipal();
                c.NumeroCalendrier = Calendrier;
                c.Etat = Pose;
                c.Place = i / uint32_t(salles.size());
                c.Duree = 1;
                // Placed on the weeks of its fortnight among the year's (weeks 1 to 52).
                c.DomainePotentiel = semaines;
                c.DomaineCours = semaines * B->ParametresAnnee()->DomainesFrequences()[GenrePeriodeEnFrequencePlace(c.Periode)] *
                                 TypeDomaine::DepuisBits(MasqueBitsDomaine);
                const uint32_t n = B->XiCours()->CreerArticle(c);
                c.NumeroCoursPere = n;
                B->XiCours()->ModifierArticle(n, c);
                TypeRelationCoursRessource r{};
                B->XiRelationCoursRessource()->RemplirArticleDefaut(r);
                r.NumeroCours = n;
                r.NumeroRessource = salles[i % salles.size()];
                r.GenreRessource = Salle;
                r.DomaineRelation = semaines;
                B->XiRelationCoursRessource()->CreerArticle(r);
            }
        });
    }

    // A person's login of one kind, named after him.
    static uint32_t Authentifiant(TBaseXiBrvEssai* B, TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre,
                                  const String& APrefixe) {
        TypeAuthentifiant a = B->XiAuthentifiant()->InitialiserAuthentifiant(AConnexion, AGenre);
        a.Login.DeChaine(Format(u"%s-%d", APrefixe.c_str(), int32_t(AGenre)));
        return B->XiAuthentifiant()->CreerArticle(a);
    }
    static void Authentifiants(TBaseXiBrvEssai* B, TypeGenreConnexion AConnexion, const String& APrefixe,
                               uint32_t& ALogin, uint32_t& ALoginENT) {
        ALogin = Authentifiant(B, AConnexion, GAut_Brivel, APrefixe);
        ALoginENT = Authentifiant(B, AConnexion, GAut_ENT, APrefixe);
    }

    // Pupils, each in a class of 25 over the year and with a guardian; a teacher per 20 pupils.
    void RemplirPersonnes(TBaseXiBrvEssai* B) {
        std::vector<uint32_t> classes;
        for (uint32_t i = 0; i < std::max(1u, Eleves / 25); ++i) {
            TypeContraintesClasse contraintes{};
            B->XiContraintesClasse()->RemplirArticleDefaut(contraintes);
            TypeClasse c{};
            B->XiClasse()->RemplirArticleDefaut(c);
            c.Nom = NomDuRangBanc(i);
            c.NumeroCalendrierPreferentiel = Calendrier;
            c.NumeroContraintes = B->XiContraintesClasse()->CreerArticle(contraintes);
            classes.push_back(B->XiClasse()->CreerArticle(c));
        }
        for (uint32_t i = 0; i < Eleves / 20; ++i) {
            TypeProfesseur p{};
            B->XiProfesseur()->RemplirArticleDefaut(p);
            p.Nom = NomDuRangBanc(i);
            p.Prenom = u"Paul";
            TypeContraintesProfesseur contraintes{};
            B->XiContraintesProfesseur()->InitialiserArticle(&contraintes);
            p.NumeroContraintes = B->XiContraintesProfesseur()->CreerArticle(contraintes);
            Authentifiants(B, GConnex_PersonnelProfs, Format(u"p%u", i), p.NumeroAuthentifiant, p.NumeroAuthentifiantENT);
            p.NumeroAuthentifiantKelvora = Authentifiant(B, GConnex_PersonnelProfs, GAut_Kelvora, Format(u"p%u", i));
            B->XiProfesseur()->CreerArticle(p);
        }
        const TDateTime debut = B->ParametresAnnee()->PremiereDate(), fin = B->ParametresAnnee()->DerniereDate();
        for (uint32_t i = 0; i < Eleves; ++i) {
            TypeEleve e{};
            B->XiEleve()->RemplirArticleDefaut(e);
            e.Nom = NomDuRangBanc(i);
            e.Prenom = u"Léa";
            Authentifiants(B, GConnex_Eleves, Format(u"e%u", i), e.NumeroAuthentifiant, e.NumeroAuthentifiantENT);
            const uint32_t eleve = B->XiEleve()->CreerArticle(e);
            TypeRelationRessourceEleve inscription{};
            B->XiRelationRessourceEleve()->RemplirArticleDefaut(inscription);
            inscription.GenreRessource = Classe;
            inscription.NumeroRessource = classes[i % classes.size()];
            inscription.NumeroEleve = eleve;
            inscription.DateDebut = debut;
            inscription.DateFin = fin;
            B->XiRelationRessourceEleve()->CreerArticle(inscription);
            TypeResponsable r{};
            B->XiResponsable()->RemplirArticleDefaut(r);
            r.Nom = NomDuRangBanc(i);
            r.Prenoms = u"Anne";
            Authentifiants(B, GConnex_Resp, Format(u"r%u", i), r.NumeroAuthentifiant, r.NumeroAuthentifiantENT);
            TypeRelationEleveResponsable lien{};
            lien.NumeroEleve = eleve;
            lien.NumeroResponsable = B->XiResponsable()->CreerArticle(r);
            lien.ResponsableLegal = 1;
            lien.DestinataireBulletin = true;
            B->XiRelationEleveResponsable()->CreerArticle(lien);
        }
    }

    static ComPtr<IOptionsVerification> Options() {
        return CreerOptionsVerification({OV_AvecMessage, OV_InvocationManuelle});
    }

    void Lire(TCoupleBrvEssai& ACouple, const String& AFichier) const {
        ComPtr<IResultat> r = ACouple.Lire(AFichier);
        if (r && r->EstErreur()) throw Exception(u"the bench's base could not be read back: " + net_essai::Arbre(r.get()));
        if (ACouple.BaseXi->XiCours()->NombreArticles() != NombreCours) throw Exception(u"the bench's base lost its courses");
    }

    // Seconds to read the base from its file into a fresh couple (made and freed untimed).
    double TempsLecture() const {
        auto couple = std::make_unique<TCoupleBrvEssai>();
        const double t0 = TempsProcesseur();
        Lire(*couple, Fichier);
        return TempsProcesseur() - t0;
    }

    // Seconds of one check-only run of the loaded base, with or without the courses' overlap
    // analysis (an option of the course verifier).
    double TempsVerification(bool AAvecSuperposition = false) {
        TypeActivationVerificateur& option = OptionsBrivel().VerificateurSuperpositionCours;
        const TypeActivationVerificateur avant = option;
        option = AAvecSuperposition ? TAV_ActifEnVerificationManuelle : TAV_Inactif;
        ComPtr<IOptionsVerification> options = Options();
        ComPtr<IErreur> resultat;
        const double t0 = TempsProcesseur();
        Verificateur->Verifier(options.get(), resultat);
        const double t = TempsProcesseur() - t0;
        option = avant;
        return t;
    }

    // Seconds of one check-only run of the people and structure verifiers alone (made once,
    // untimed): their references, then their rules, as the base verifier runs each.
    double TempsVerificationPersonnes() {
        if (Personnes.empty())
            for (const char16_t* nom : kVerificateursPersonnesStructure)
                if (const TEnregistrementVerificateurTable* e = TRegistreVerificateursTables::Trouver(nom))
                    Personnes.push_back(TVerificateurTable::Creer(e->Verificateur, Chargee.BaseXi.get(), true,
                                                                  Chargee.BaseXi->GetTableDeClasse(e->Table)));
        ComPtr<IOptionsVerification> options = Options();
        const double t0 = TempsProcesseur();
        for (const std::unique_ptr<TVerificateurTable>& v : Personnes) {
            ComPtr<IErreur> references, regles;
            TDictionnaireNumerosEnErreur enErreur;
            v->VerifierReferencements(options.get(), &enErreur, references);
            v->VerifierSpecifiques(options.get(), enErreur[v->GetClassXi()], regles);
            if (references || regles) throw Exception(u"the bench's school is not clean for " + v->ClassName() + u": " + TexteResultats(references ? references.get() : regles.get(), true, u"\r\n"));
        }
        return TempsProcesseur() - t0;
    }

    // The tables of the registered verifiers that hold no row.
    size_t TablesVerifieesVides() {
        size_t vides = 0;
        for (const String& nom : TRegistreVerificateursTables::Noms())
            if (Chargee.BaseXi->GetTableDeClasse(TRegistreVerificateursTables::Trouver(nom)->Table)->NombreArticles() == 0)
                ++vides;
        return vides;
    }

    uint32_t Cours, Eleves;
    // The calendar of the generated classes and courses (0 when the base has none), and the
    // courses the written base holds.
    uint32_t Calendrier = 0, NombreCours = 0;
    TDossierBrvEssai Dossier;
    String Fichier;
    TCoupleBrvEssai Chargee;
    std::unique_ptr<TVerificateurBaseBrv> Verificateur;
    std::vector<std::unique_ptr<TVerificateurTable>> Personnes;
};

// The course schools hold a pupil per ten courses; the pupil schools a course per pupil.
TEcoleVerificationBanc& Ecole(uint32_t ACours, uint32_t AEleves) {
    static std::map<std::pair<uint32_t, uint32_t>, std::unique_ptr<TEcoleVerificationBanc>> ecoles;
    std::unique_ptr<TEcoleVerificationBanc>& e = ecoles[{ACours, AEleves}];
    if (!e) e = std::make_unique<TEcoleVerificationBanc>(ACours, AEleves);
    return *e;
}
TEcoleVerificationBanc& Ecole(uint32_t ACours) { return Ecole(ACours, ACours / 10); }
TEcoleVerificationBanc& EcoleComplete() {
    static std::unique_ptr<TEcoleVerificationBanc> e = std::make_unique<TEcoleVerificationBanc>(kGrande, kGrande / 10, true);
    return *e;
}
TEcoleVerificationBanc& EcoleEleves(uint32_t AEleves) { return Ecole(AEleves, AEleves); }

void BM_Verification_SurLecture(benchmark::State& AEtat) {
    TEcoleVerificationBanc& e = Ecole(kGrande);
    for (auto _ : AEtat) {
        AEtat.counters["verificateurs_enregistres"] = double(TRegistreVerificateursTables::Noms().size());
        PublierRatioAlterne(
            AEtat, ToursBanc(9), [&] { return e.TempsVerification(); }, [&] { return e.TempsLecture(); },
            "verification_sur_lecture", 1.0, "verification_s", "lecture_s");
    }
}
BENCHMARK(BM_Verification_SurLecture)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Verification_ParCours(benchmark::State& AEtat) {
    TEcoleVerificationBanc& grande = Ecole(kGrande);
    TEcoleVerificationBanc& petite = Ecole(kPetite);
    for (auto _ : AEtat)
        PublierRatioAlterne(
            AEtat, ToursBanc(15), [&] { return grande.TempsVerification() / kGrande; },
            [&] { return petite.TempsVerification() / kPetite; }, "par_cours", 1.3, "par_cours_10000_s",
            "par_cours_1000_s");
}
BENCHMARK(BM_Verification_ParCours)->Iterations(1)->Unit(benchmark::kMillisecond);

// The overlap analysis of the courses alone: the check with it against the check without it, on
// the larger school (reported; no goal).
void BM_Verification_Superposition(benchmark::State& AEtat) {
    TEcoleVerificationBanc& e = Ecole(kGrande);
    for (auto _ : AEtat)
        PublierRatioAlterne(
            AEtat, ToursBanc(5), [&] { return e.TempsVerification(true); }, [&] { return e.TempsVerification(false); },
            "superposition_sur_verification", std::numeric_limits<double>::infinity(), "avec_superposition_s", "sans_superposition_s");
}
BENCHMARK(BM_Verification_Superposition)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Verification_ParEleve(benchmark::State& AEtat) {
    TEcoleVerificationBanc& grande = EcoleEleves(kGrande);
    TEcoleVerificationBanc& petite = EcoleEleves(kPetite);
    for (auto _ : AEtat) {
        PublierRatioAlterne(
            AEtat, ToursBanc(9), [&] { return grande.TempsVerificationPersonnes() / kGrande; },
            [&] { return petite.TempsVerificationPersonnes() / kPetite; }, "par_eleve", 1.3, "par_eleve_10000_s",
            "par_eleve_1000_s");
        AEtat.counters["verificateurs_personnes"] = double(grande.Personnes.size());
    }
}
BENCHMARK(BM_Verification_ParEleve)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Verification_ElevesSurLecture(benchmark::State& AEtat) {
    TEcoleVerificationBanc& e = EcoleEleves(kGrande);
    for (auto _ : AEtat)
        PublierRatioAlterne(
            AEtat, ToursBanc(5), [&] { return e.TempsVerification(); }, [&] { return e.TempsLecture(); },
            "verification_eleves_sur_lecture", std::numeric_limits<double>::infinity(), "verification_s", "lecture_s");
}
BENCHMARK(BM_Verification_ElevesSurLecture)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Verification_CompleteSurLecture(benchmark::State& AEtat) {
    TEcoleVerificationBanc& e = EcoleComplete();
    for (auto _ : AEtat) {
        AEtat.counters["tables_verifiees_vides"] = double(e.TablesVerifieesVides());
        PublierRatioAlterne(
            AEtat, ToursBanc(9), [&] { return e.TempsVerification(); }, [&] { return e.TempsLecture(); },
            "verification_complete_sur_lecture", 1.5, "verification_s", "lecture_s");
    }
}
BENCHMARK(BM_Verification_CompleteSurLecture)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace verification_banc

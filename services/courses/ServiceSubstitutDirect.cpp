#include "services/courses/ServiceSubstitutDirect.h"

#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/ErreursServicesCours.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "engine/constraints/AnalyseurSuperposition.h"
#include "engine/foundations/CompteursVerrouillagesBrivel.h"
#include "engine/foundations/UtilitaireCoursTemporaires.h"
#include "queries/absences/RequetesAbsenceRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/DroitCours.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"
#include "transport/invocation/InvocateursMultiplesCS.h"

TLX_CLASS_IMPL(TModifCoursLocal)
TLX_CLASS_IMPL(TServiceSubstitutDirect)

namespace {

constexpr TypeObstaclesSuperposition CObstaclesRefusSansForcer{rasGenantsCollectifs, rasGenantsSimples,
                                                               rasGenantsSimplesDontSubstituts,
                                                               rasGenantsSimplesDontNormaux, rasRessourceAbsente};

// Told nothing: the notifier of a base without a client-server manager.
class TNotifieurCSSubstitutMuet : public TObjetInterfacable, public virtual INotifieurCSSubstitut {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(INotifieurCSSubstitut)
public:
    TNotifieurCSSubstitutMuet() : TObjetInterfacable(true) {}
    void AvantSuppressionSubstitutPar(uint32_t, uint32_t) override {}
};

TGestionCompteurVerrouillage* CompteurMajAnnulations(TBaseXiBrv* ABase) {
    TCompteursVerrouillagesBrivel* compteurs = GetCompteursVerrouillages(ABase);
    return compteurs ? compteurs->FPourMajAnnulations.get() : nullptr;
}

} // namespace

ComPtr<INotifieurCSSubstitut> GetNotifieurCSSubstitut(TBaseXi* ABase) {
    if (auto* gestionnaire =
            ABase ? dynamic_cast<TGestionnaireInvocateursMultiples*>(ABase->GestionnaireInvocateursMultiplesCS())
                  : nullptr)
        return InvocateurDe<INotifieurCSSubstitut>(*gestionnaire);
    return ComPtr<INotifieurCSSubstitut>(new TNotifieurCSSubstitutMuet);
}

// TModifCoursLocal ------------------------------------------------------------------------------

TModifCoursLocal::~TModifCoursLocal() {
    try {
        ToutRetablir();
    } catch (...) {
        // A destructor runs while an exception may already be passing: the restoring is best effort.
    }
}

void TModifCoursLocal::IgnorerCours(uint32_t ANoCours, const TypeDomaine& ADomaine) {
    TXiRelationCoursRessource* liens = FBaseXi->XiRelationCoursRessource();
    for (uint32_t l : liens->NumerosRelationsDuCours(ANoCours)) {
        TypeRelationCoursRessource r;
        liens->LireArticle(l, r);
        if (r.DomaineRelation.EstDisjoint(ADomaine)) continue;
        FAssocRelations.try_emplace(l, r.DomaineRelation);
        r.DomaineRelation = r.DomaineRelation - ADomaine;
        liens->ModifierArticleSansControle(l, r);
    }
    TypeCours c;
    FBaseXi->XiCours()->LireArticle(ANoCours, c);
    FAssocCours.try_emplace(ANoCours, c.DomaineCours);
    c.DomaineCours = c.DomaineCours - ADomaine;
    FBaseXi->XiCours()->ModifierArticleSansControle(ANoCours, c);
}

void TModifCoursLocal::ToutRetablir() {
    TXiCours* cours = FBaseXi->XiCours();
    for (const auto& [n, domaine] : FAssocCours) {
        if (!cours->Existe(n)) continue;
        TypeCours c;
        cours->LireArticle(n, c);
        c.DomaineCours = domaine;
        cours->ModifierArticleSansControle(n, c);
    }
    FAssocCours.clear();
    TXiRelationCoursRessource* liens = FBaseXi->XiRelationCoursRessource();
    for (const auto& [l, domaine] : FAssocRelations) {
        if (!liens->Existe(l)) continue;
        TypeRelationCoursRessource r;
        liens->LireArticle(l, r);
        r.DomaineRelation = domaine;
        liens->ModifierArticleSansControle(l, r);
    }
    FAssocRelations.clear();
}

// Registration --------------------------------------------------------------------------------

void TServiceSubstitutDirect::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiCours* cours = b->XiCours();
    std::vector<TXiClientServeur_*> genres, causes;
    if (const auto* tables = b->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreRessource>())) genres = *tables;
    if (const auto* tables = b->AssocGenre()->TablesDeGenre(TypeInfo<TypeCauseAnnulationCours>())) causes = *tables;
    std::vector<TParametreArticle> articles = ParametresArticlesParNom(
        IServiceSubstitutDirect::Declaration(),
        {{u"ANoCoursNormal", cours},
         {u"ANoSubstitutCree", cours},
         {u"ANumeroSubstitut", cours},
         {u"ACousinGenantNormal", cours},
         {u"ANoCoursGenantNormal", cours},
         {u"ANoCoursInitial", cours},
         {u"ANoCoursModele", cours},
         {u"ACoursResultat", cours},
         {u"AMatiere", b->XiMatiere()},
         {u"APourProf", b->XiProfesseur()},
         {u"ANoSubstitut", cours},
         {u"APonderation", b->XiPonderation()},
         {u"AListeCours", cours},
         {u"ACoursPotentiellementAnnules", cours},
         {u"ADepuisCours", cours},
         {u"AVersCours", cours},
         {u"ANumerosCours", cours},
         {u"ANoCoursRef", cours},
         {u"ANoSalleRemplacante", b->XiSalle()},
         {u"ANoSource", cours},
         {u"ANoCible", cours},
         {u"ADeposePar", cours},
         {u"ANoCours", cours},
         {u"ANoAbsence", b->XiAbsenceRessource()},
         {u"ANumeroCours", cours},
         {u"ANumeroSource", cours},
         {u"ANumeroCible", cours}},
        {});
    // The results and record fields, named by path.
    articles.push_back({u"AnnulerCours", u"ASubstitutsCrees.Elements", cours});
    articles.push_back({u"DeplacerCoursSolidairement", u"Result.Elements", cours});
    for (const char16_t* m : {u"PoserModeleSubstitutTmp", u"ModifierRessourceSubstitut", u"RemplacerRessource"})
        articles.push_back({m, u"Result", cours});
    // Bound under this spelling: the clients' descriptor names it so.
    articles.push_back({u"TransfererElevesVersCours", u"REsult", cours});
    articles.push_back({u"PoserModeleSubstitutTmp", u"AModeleSubstitut.NumeroMatiere", b->XiMatiere()});
    articles.push_back({u"PoserModeleSubstitutTmp", u"AModeleSubstitut.NumeroSite", b->XiSite()});
    articles.push_back({u"PoserModeleSubstitutTmp", u"AModeleSubstitut.NumeroPonderation", b->XiPonderation()});
    articles.push_back({u"PoserModeleSubstitutTmp", u"AModeleSubstitut.NumeroModalite", b->XiModalite()});
    const std::pair<const char16_t*, TXiClientServeur_*> modeles[] = {
        {u"AModeleRCRs.ModelesProfesseur.Elements.NumeroRessource", b->XiProfesseur()},
        {u"AModeleRCRs.ModelesGroupe.Elements.NumeroRessource", b->XiGroupe()},
        {u"AModeleRCRs.ModelesClasse.Elements.NumeroRessource", b->XiClasse()},
        {u"AModeleRCRs.ModelesPartieDivision.Elements.NumeroRessource", b->XiPartieDeClasse()},
        {u"AModeleRCRs.ModelesSalle.Elements.NumeroRessource", b->XiSalle()},
        {u"APrecisionsDroitPour.ModelesGroupeUtilisateur.Elements.NumeroPour", b->XiCopieGroupeUtilisateur()},
        {u"APrecisionsDroitPour.ModelesUtilisateur.Elements.NumeroPour", b->XiCopieUtilisateur()},
        {u"APrecisionsDroitPour.ModelesProfilProfesseur.Elements.NumeroPour", b->XiAutorisationProfesseur()},
        {u"APrecisionsDroitPour.ModelesProfesseur.Elements.NumeroPour", b->XiProfesseur()}};
    for (const auto& [chemin, table] : modeles) articles.push_back({u"PoserModeleSubstitutTmp", chemin, table});
    articles.push_back({u"SupprimerCoursDeSubstitutionEtAnnulations", u"ACoursEtDomaines.Elements.Numero", cours});
    articles.push_back(
        {u"SupprimerCoursDeSubstitutionEtAnnulations", u"AAnnulationsEtDomaines.Elements.Numero", b->XiAnnulationCours()});
    // By genre: the resources of the resource genre, the causes of the cancellation cause.
    articles.push_back({u"FairePlaceRessource", u"ANoRessource", nullptr, false, u"AGenre", genres});
    for (const char16_t* p : {u"ANumeroRessourceRemplacee", u"ANumeroRessourceRemplacante"})
        articles.push_back({u"ModifierRessourceSubstitut", p, nullptr, false, u"AGenreRessource", genres});
    for (const char16_t* p : {u"ANoRemplace", u"ANoRemplacant"})
        articles.push_back({u"RemplacerRessource", p, nullptr, false, u"AGenreRessource", genres});
    for (const char16_t* m : {u"AnnulerCours", u"AnnulerOuSupprimer", u"DesannulerListeCours", u"DesannulerCours"})
        articles.push_back({m, u"ANumeroCauseAnnulation", nullptr, false, u"AGenreCauseAnnulation", causes});
    constexpr int32_t typesDeClient = 10;
    EnregistrerService(IServiceSubstitutDirect::Declaration(), typesDeClient, articles);
}

ComPtr<IServiceSubstitut> TServiceSubstitutDirect::Substituts() const {
    ComPtr<IServiceSubstitut> s;
    GetServiceSubstitut(GetListeProxiesServices(), s);
    return s;
}

// Making room -----------------------------------------------------------------------------------

void TServiceSubstitutDirect::FairePlaceSubstitut(uint32_t ANumeroSubstitut, const TypeDomaine& ADomaine,
                                                  uint32_t APlace, uint32_t ADuree, bool AForcer,
                                                  uint32_t ACousinGenantNormal, const TypeDomaine& ADomaineGenantNormal,
                                                  bool APourCoursBidon) {
    TBaseXiBrv* b = Base();
    VerifierDroitCours(b, ANumeroSubstitut, true);
    VerifierReferenceArgument(b->XiCours(), ANumeroSubstitut, false);
    VerifierReferenceArgument(b->XiCours(), ACousinGenantNormal, true);
    const uint32_t parJour = b->ParametresGrille()->PlacesParJour();
    // The overlap analysis keeps a course within its day.
    if (parJour == 0 || ADuree == 0 || APlace % parJour + ADuree > parJour)
        throw EArgumentInvalide(u"Le cours dépasse de la grille");
    const TypeDomaine semaines = ADomaine * CDomainePlein;
    const TypeDomaine cousinIgnore = ADomaineGenantNormal * CDomainePlein;
    const TypePlaceEtDuree e = InitPlaceEtDuree(APlace, ADuree, SemaineAB, semaines);
    TypeObstaclesSuperposition obstacles;
    if (!APourCoursBidon) {
        TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
        for (uint32_t l : liens->NumerosRelationsDuCours(ANumeroSubstitut)) {
            TypeRelationCoursRessource r;
            liens->LireArticle(l, r);
            if (b->RequetesAbsenceRessource()->RessourceAbsenteSurCours(r.GenreRessource, r.NumeroRessource, e)) {
                obstacles = {rasRessourceAbsente};
                break;
            }
        }
    }
    TAnalyseurSuperposition analyseur(b, cAnalyseTlxSemaine, cAnnulationsModeIgnorer);
    try {
        EnTransaction([&] {
            std::unique_ptr<TModifCoursLocal> masque;
            uint32_t deposePar = ANumeroSubstitut;
            if (ACousinGenantNormal != 0) {
                masque = std::make_unique<TModifCoursLocal>(b);
                masque->IgnorerCours(ACousinGenantNormal, cousinIgnore);
                deposePar = ACousinGenantNormal;
            }
            obstacles += analyseur.ChercherGenants(ANumeroSubstitut, e, {rasGenantsCollectifs});
            TypeEnsembleCardinal genants;
            analyseur.GetGenantsSimples(genants);
            const std::vector<uint32_t> listeGenants = genants.Items();
            if (!(obstacles * (AForcer ? TypeObstaclesSuperposition{rasGenantsCollectifs} : CObstaclesRefusSansForcer))
                     .Empty())
                throw EErreurPoseSubstitutFairePlace(b->XiCours(), listeGenants, obstacles, e);
            // What is hidden stays hidden while the courses in the way give way: the normal course
            // being replaced must not be taken for one of them.
            for (uint32_t g : listeGenants) {
                TypeDomaine d = semaines;
                if (g == ACousinGenantNormal) d = d - cousinIgnore;
                if (d.EstVide() || !b->XiCours()->Existe(g)) continue;
                TypeCours genant;
                LireCours(g, genant);
                if (EstSubstitut(genant.StatutCours)) {
                    EnleverDomaineSubstitutCoeur(g, d, deposePar, AForcer);
                    TypeCours reste;
                    if (TryLireCours(g, reste) && !reste.DomaineCours.EstDisjoint(d)) {
                        const uint32_t seul[] = {g};
                        throw EErreurPoseSubstitutFairePlace(
                            b->XiCours(), seul, obstacles,
                            InitPlaceEtDuree(APlace, ADuree, SemaineAB, reste.DomaineCours * d));
                    }
                } else if (genant.StatutCours == EnseignementNormal) {
                    TypeOptionsAnnulationCours options;
                    if (AForcer) options.Include(cForcerSemainesVerrouillees);
                    Substituts()->AnnulerCours(g, d * genant.DomaineCours, cacPourFairePlace, 0, options);
                }
                // A class council stays where it is.
            }
            ComPtr<IServiceAnnulationCours> annulations;
            GetServiceDeListe(GetListeProxiesServices(), annulations);
            for (const auto& [cousin, dejaAnnule] : analyseur.CousinsDejaAnnules()) {
                TypeDomaine w = dejaAnnule * CDomainePlein;
                if (cousin == ACousinGenantNormal) w = w - cousinIgnore;
                if (!w.EstVide() && b->XiCours()->Existe(cousin))
                    annulations->AjouterPourLeCours(cousin, cacPourFairePlace, 0, w);
            }
            masque.reset();
        });
    } catch (...) {
        if (!b->XiCours()->Existe(ANumeroSubstitut))
            throw EErreurAnormale(u"FairePlaceSubstitut a détruit son argument");
        throw;
    }
    if (!b->XiCours()->Existe(ANumeroSubstitut))
        throw EErreurAnormale(u"FairePlaceSubstitut a détruit son argument");
}

void TServiceSubstitutDirect::FairePlaceRessource(TypeGenreRessource AGenre, uint32_t ANoRessource,
                                                  const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                                                  uint32_t ANoCoursGenantNormal, bool AForcer) {
    const TypeDomaine semaines = ADomaine * CDomainePlein;
    if (semaines.EstVide()) return;
    TBaseXiBrv* b = Base();
    VerifierDroitCours(b, ANoCoursGenantNormal, true);
    ComPtr<IServiceSubstitut> substituts = Substituts();
    // The temporary course made and freed inside: the whole call is one commit.
    EnTransaction([&] {
        const uint32_t t = substituts->CreerSubstitutTmp(0, CDomaineVide, semaines, ADuree);
        try {
            TypeRelationCoursRessource r{};
            b->XiRelationCoursRessource()->RemplirArticleDefaut(r);
            r.NumeroCours = t;
            r.GenreRessource = AGenre;
            r.NumeroRessource = ANoRessource;
            r.DomaineRelation = semaines;
            if (CreerRelationTemporaire(b, r) != 0 && AGenre == Groupe) AjouterComposantesDuGroupe(b, r);
            FairePlaceSubstitut(t, semaines, APlace, ADuree, AForcer, ANoCoursGenantNormal, semaines, true);
        } catch (...) {
            substituts->LibererSubstitutTmp(t);
            throw;
        }
        substituts->LibererSubstitutTmp(t);
    });
}

void TServiceSubstitutDirect::FairePlaceTousSubstituts(const TypeDomaine& ADomaine) {
    TBaseXiBrv* b = Base();
    VerifierDroitCours(b, 0, true);
    const TypeDomaine semaines = ADomaine * CDomainePlein;
    EnTransaction([&] {
        TXiRelationCoursSubstitut* substitutions = b->XiRelationCoursSubstitut();
        for (uint32_t s : b->XiCours()->NumerosCoursDesStatuts(
                 {EnseignementRemplacement, EnseignementAnnule, EnseignementPermanence})) {
            TypeCours c;
            if (!TryLireCours(s, c) || c.DomaineCours.EstDisjoint(semaines)) continue;
            const uint32_t normal = substitutions->CoursNormalDuSubstitut(s);
            const TypeDomaine lie = substitutions->DomaineDuSubstitut(s);
            try {
                FairePlaceSubstitut(s, c.DomaineCours, c.Place, c.Duree, true, normal, lie, false);
            } catch (const EErreurPoseSubstitut&) {
                // This substitute stays as it is; the next one is tried.
            }
        }
        MettreAJourAnnulationsPourFairePlace(semaines);
    });
}

void TServiceSubstitutDirect::VerrouillerMajAnnulationsPourFairePlace() {
    if (TGestionCompteurVerrouillage* compteur = CompteurMajAnnulations(Base())) compteur->IncCompteur(1, 0);
}

void TServiceSubstitutDirect::DeverrouillerMajAnnulationsPourFairePlace() {
    TBaseXiBrv* b = Base();
    TGestionCompteurVerrouillage* compteur = CompteurMajAnnulations(b);
    if (!compteur || compteur->IncCompteur(-1, 0)) return;
    const TypeDomaine enAttente = GetCompteursVerrouillages(b)->GetDomaineMajAnnulations();
    if (!enAttente.EstVide()) MettreAJourAnnulationsPourFairePlace(enAttente);
}

void TServiceSubstitutDirect::MettreAJourAnnulationsPourFairePlace(const TypeDomaine& ADomaine) {
    TBaseXiBrv* b = Base();
    const TypeDomaine semaines = ADomaine * CDomainePlein;
    if (TGestionCompteurVerrouillage* compteur = CompteurMajAnnulations(b); compteur && compteur->EstVerrouille()) {
        GetCompteursVerrouillages(b)->AjouterDomaineMajAnnulations(semaines);
        return;
    }
    if (semaines.EstVide()) return;
    TAnalyseurSuperposition analyseur(b, cAnalyseAvecSubstitutsTlxAnnuel, cAnnulationsModeNormal);
    EnTransaction([&] {
        ComPtr<IServiceAnnulationCoursDirect> direct;
        GetServiceDeListe(GetListeProxiesServices(), direct);
        TXiAnnulationCours* annulations = b->XiAnnulationCours();
        std::vector<uint32_t> orphelines;
        for (uint32_t a : annulations->NumerosAnnulationsSurDomaine(semaines)) {
            TypeAnnulationCours annulation;
            annulations->LireArticle(a, annulation);
            if (annulation.GenreCauseAnnulation != cacPourFairePlace) continue;
            TypeCours c;
            if (!TryLireCours(annulation.NumeroCours, c)) {
                orphelines.push_back(a);
                continue;
            }
            const TypeDomaine d = c.DomaineCours * semaines * annulation.DomaineAnnulation;
            if (d.EstVide()) continue;
            const TypePlaceEtDuree e =
                InitPlaceEtDuree(b->XiCours()->PlaceEffective(c), c.Duree, c.Periode, d);
            if (analyseur.ChercherGenants(annulation.NumeroCours, e, {rasGenantsCollectifs})
                    .Contains(rasGenantsCollectifs))
                continue;
            TypeDomaine encore;
            for (uint32_t g : analyseur.GetListeGenantsSimples()) {
                TypeCours genant;
                if (TryLireCours(g, genant)) encore = encore + genant.DomaineCours;
            }
            const TypeDomaine x = semaines * annulation.DomaineAnnulation;
            if (x <= encore) continue;
            direct->ModifierDomaine(a, x, x * encore);
        }
        for (uint32_t a : orphelines)
            if (annulations->Existe(a)) direct->Supprimer(a);
    });
}

// Weeks taken off ---------------------------------------------------------------------------------

TypeDomaine TServiceSubstitutDirect::EnleverDomaineSubstitut(uint32_t ANoSubstitut, const TypeDomaine& ADomaine,
                                                             uint32_t ADeposePar, bool AForcerVerrou) {
    TBaseXiBrv* b = Base();
    VerifierReferenceArgument(b->XiCours(), ANoSubstitut, false);
    VerifierDroitCours(b, ANoSubstitut, true);
    return EnleverDomaineSubstitutCoeur(ANoSubstitut, ADomaine, ADeposePar, AForcerVerrou);
}

TypeDomaine TServiceSubstitutDirect::EnleverDomaineSubstitutCoeur(uint32_t ANoSubstitut, const TypeDomaine& ADomaine,
                                                                  uint32_t ADeposePar, bool AForcerVerrou) {
    TBaseXiBrv* b = Base();
    const TypeDomaine d = (AForcerVerrou ? ADomaine : Substituts()->DomaineNonVerrouille(ADomaine)) * CDomainePlein;
    if (d.EstVide()) return {};
    TypeCours s;
    LireCours(ANoSubstitut, s);
    if (!EstSubstitut(s.StatutCours)) throw EArgumentInvalide(u"Seulement accepté sur substitut");
    const TypeDomaine reste = s.DomaineCours - d;
    if (reste.EstVide()) {
        SupprimerSubstitutPar(ANoSubstitut, ADeposePar);
        return {};
    }
    TypeDomaine enleve;
    EnTransaction([&] {
        VerrouillerMajAnnulationsPourFairePlace();
        try {
            TXiRelationCoursSubstitut* substitutions = b->XiRelationCoursSubstitut();
            const std::vector<uint32_t> liensSubstitution = substitutions->NumerosRelationsDuCoursSubstitut(ANoSubstitut);
            const bool aligne =
                liensSubstitution.empty() || substitutions->GetDomaineSubstitution(liensSubstitution.front()) ==
                                                 s.DomaineCours;
            if (aligne && !liensSubstitution.empty()) {
                ComPtr<IServiceRelationCoursSubstitut> relations;
                GetServiceRelationCoursSubstitut(GetListeProxiesServices(), relations);
                for (uint32_t l : liensSubstitution) relations->ModifierDomaine(l, CDomainePlein, reste);
            }
            ModifierDomaineSubstitut(ANoSubstitut, reste);
            ComPtr<IServiceMemoCours> memos;
            GetServiceMemoCours(GetListeProxiesServices(), memos);
            memos->CorrigerDomainesPourCours(ANoSubstitut);
            const std::vector<uint32_t> etiquettes = b->XiRelationCoursEtiquette()->RelationsDuCoursSurDomaine(ANoSubstitut, d);
            SupprimerParLeurService<IServiceRelationCoursEtiquette>(*this, etiquettes);
            MettreAJourAnnulationsPourFairePlace(d);
            enleve = s.DomaineCours * d;
        } catch (...) {
            DeverrouillerMajAnnulationsPourFairePlace();
            throw;
        }
        DeverrouillerMajAnnulationsPourFairePlace();
    });
    return enleve;
}

void TServiceSubstitutDirect::SupprimerSubstitutPar(uint32_t ASubstitut, uint32_t ADeposePar) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        VerrouillerMajAnnulationsPourFairePlace();
        try {
            TypeCours s;
            LireCours(ASubstitut, s);
            const TypeDomaine semaines = s.DomaineCours;
            if (b->XiCours()->PlaceEffective(s) < b->ParametresGrille()->PlacesParSemaine())
                GetNotifieurCSSubstitut(b)->AvantSuppressionSubstitutPar(
                    ASubstitut, EstCoursTemporaire(b, ADeposePar) ? 0 : ADeposePar);
            ComPtr<IServiceCours> cours;
            GetServiceCours(GetListeProxiesServices(), cours);
            // The refusals it reports are not examined: the substitute gives way as far as it can.
            cours->SupprimerCours(ASubstitut, TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles});
            MettreAJourAnnulationsPourFairePlace(semaines);
        } catch (...) {
            DeverrouillerMajAnnulationsPourFairePlace();
            throw;
        }
        DeverrouillerMajAnnulationsPourFairePlace();
    });
}

void TServiceSubstitutDirect::ModifierDomaineSubstitut(uint32_t ANoSubstitut, const TypeDomaine& ADomaine) {
    TBaseXiBrv* b = Base();
    VerifierReferenceArgument(b->XiCours(), ANoSubstitut, false);
    VerifierDroitCours(b, ANoSubstitut, true);
    TypeCours s;
    LireCours(ANoSubstitut, s);
    if (!EstSubstitut(s.StatutCours)) throw EArgumentInvalide(u"Erreur Substituts : impossible de modifier un cours normal");
    const TypeDomaine nouveau = ADomaine * CDomainePlein;
    if (nouveau.EstVide()) throw EArgumentInvalide(u"Erreur Substituts : modification de domaine impossible");
    const TypeDomaine ancien = s.DomaineCours;
    EnTransaction([&] {
        s.DomaineCours = nouveau;
        s.DomainePotentiel = nouveau;
        ModifierCours(ANoSubstitut, s);
        TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
        for (uint32_t l : liens->NumerosRelationsDuCours(ANoSubstitut)) {
            TypeRelationCoursRessource r;
            liens->LireArticle(l, r);
            r.DomaineRelation = nouveau;
            ModifierRelation(l, r);
        }
        if (ancien.NombreSemaines() > 1) {
            TXiRelationCoursSubstitut* substitutions = b->XiRelationCoursSubstitut();
            ComPtr<IServiceRelationCoursSubstitut> relations;
            GetServiceRelationCoursSubstitut(GetListeProxiesServices(), relations);
            for (uint32_t l : substitutions->NumerosRelationsDuCoursSubstitut(ANoSubstitut))
                if (substitutions->GetDomaineSubstitution(l) == ancien)
                    relations->ModifierDomaine(l, ancien - nouveau, nouveau - ancien);
        }
    });
}

#include "services/councils/ServiceConseilDeClasse.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/ServicesEnProcessus.h"
#include "engine/councils/FicheConseil.h"
#include "foundation/text/ChainesRessources.h"
#include "declarations/assessment/ServiceIndisponibiliteConseil.h"
#include "declarations/assessment/ServiceIndisponibiliteParticipantConseil.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "queries/conseils/RequetesConseils.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"
#include "tables/meetings/TableBrv_IndisponibiliteConseil.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <algorithm>
#include <cmath>
#include <set>

TLX_CLASS_IMPL(TServiceConseilDeClasse)
TLX_CLASS_IMPL(TResultatBaseCreationConseilsTableauPartielle)
TLX_RESOURCESTRING(ServiceConseilDeClasse, RS_ErreurCreationConseils,
                   u"Problème de construction de conseil pour classe")

void TResultatBaseCreationConseilsTableauPartielle::GetLibelle(String& ALibelle) {
    ALibelle = LoadResString(RS_ErreurCreationConseils);
}

namespace {

struct TDeclarationResultatConseils {
    TDeclarationResultatConseils() { TResultatBaseCreationConseilsTableauPartielle::ClassInfo.DeclarerMetaInfoClasse(); }
} g_declarationResultatConseils;

} // namespace

namespace {

constexpr uint32_t kPlaceNonPlaceeConseil = 0xFFFF;

bool EstConseilPlace(const TypeCours& ACours) {
    return ACours.Etat == Impose || ACours.Etat == Pose;
}

template <class R>
[[noreturn]] void LeverResultatConseil(const char16_t* AMessage) {
    ComPtr<IResultat> r(new R);
    r->Declencher();
    throw Exception(AMessage);
}

} // namespace

void TServiceConseilDeClasse::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiConseilDeClasse();
    TXiClientServeur_* sessions = b->XiSessionConseil();
    TXiClientServeur_* classes = b->XiClasse();
    TXiClientServeur_* periodes = b->XiPeriodeCalendrier();
    TXiClientServeur_* profs = b->XiProfesseur();
    const TDeclarationService& d = IServiceConseilDeClasse::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d,
                                 {{u"ANumeroConseilDeClasse", t},
                                  {u"ATableauConseilsDeClasse", t},
                                  {u"ATableauConseils", t},
                                  {u"ANumeroCree", t},
                                  {u"AConseilCree", t},
                                  {u"ANoConseilCree", t},
                                  {u"ANumeroSession", sessions},
                                  {u"ANoSessionCible", sessions},
                                  {u"ANumeroSessionPourPresence", sessions},
                                  {u"ANumeroCours", b->XiCours()},
                                  {u"ATableauClasses", classes},
                                  {u"ATableauPeriodesCalendrier", periodes},
                                  {u"ATableauPersonnels", b->XiPersonnel()},
                                  {u"ATableauProfesseurs", profs},
                                  {u"ANumeroProfesseur", profs},
                                  {u"ARelationsCR", b->XiRelationCoursRessource()}},
                                 {{u"AConseilDeClasse", t}});
    // The councils given back in dynamic arrays.
    articles.push_back({u"NouveauxParClasseTableau", u"AConseilsCrees.Elements", t});
    for (const char16_t* m :
         {u"SetObligatoireTableauPersonnelsDansTableau", u"SetObligatoireTableauProfsDansTableau",
          u"RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau"})
        articles.push_back({m, u"AConseilsDepositionnes.Elements", t});
    std::vector<TXiClientServeur_*> ressources;
    if (const auto* tables = b->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreRessource>()))
        ressources = *tables;
    articles.push_back(
        {u"EnleverRessourceDuGenre", u"ANumeroRessource", nullptr, false, u"AGenreRessource", ressources});
    EnregistrerService(d, 10, articles);
}

// Councils --------------------------------------------------------------------------------------

void TServiceConseilDeClasse::CreerSurModele(TypeConseilDeClasse& AConseilDeClasse, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiConseilDeClasse()->CreerArticle(AConseilDeClasse);
}

void TServiceConseilDeClasse::Creer(uint32_t ANumeroSession, uint32_t ANumeroCours, uint32_t& ANumeroCree) {
    TypeConseilDeClasse c{};
    Base()->XiConseilDeClasse()->RemplirArticleDefaut(c);
    c.NumeroSession = ANumeroSession;
    c.NumeroCours = ANumeroCours;
    CreerSurModele(c, ANumeroCree);
}

uint32_t TServiceConseilDeClasse::CreerRelationCoursRessourceConseil(TypeGenreRessource AGenre,
                                                                     uint32_t ARessource, uint32_t ACours,
                                                                     bool AObligatoire) {
    TypeRelationCoursRessource r{};
    Base()->XiRelationCoursRessource()->RemplirArticleDefaut(r);
    r.NumeroCours = ACours;
    r.NumeroRessource = ARessource;
    r.GenreRessource = AGenre;
    r.DomaineRelation = CDomainePlein;
    r.RessourceObligatoire = AObligatoire;
    const uint32_t n = Fournisseur<IServiceCoursBasNiveau>()->DoCreerRelationCoursRessource(r);
    if (n == 0) LeverResultatConseil<TResultatBaseModificationElementImpossible>(u"Modification impossible");
    return n;
}

std::vector<std::pair<uint32_t, uint32_t>>
TServiceConseilDeClasse::PlagesIndisponiblesParDefaut(const TypeSessionConseil& ASession) {
    std::vector<std::pair<uint32_t, uint32_t>> plages;
    TBaseXiBrv* b = Base();
    const TParametresGrille* g = b->ParametresGrille();
    TRequetesSessionsConseil* q = b->RequetesSessionsConseil();
    const int64_t D = ASession.DureeParJour;
    if (D == 0) return plages;
    const int64_t A =
        q->PlaceSessionDepuisPlaceGrille(g->DemiPension().FDebutDemiPension, ASession.PlacesParSequence, 0);
    const int64_t B =
        q->PlaceSessionDepuisPlaceGrille(g->DemiPension().FFinDemiPension, ASession.PlacesParSequence, 0);
    const int64_t C =
        q->PlaceSessionDepuisPlaceGrille(ASession.PlaceRelativeATlx, ASession.PlacesParSequence, 0);
    const bool matinAvantMidi = ASession.PlaceRelativeATlx < g->DemiPension().FFinDemiPension;
    auto ajouter = [&](int64_t a, int64_t z) {
        if (a >= 0 && a <= z) plages.emplace_back(uint32_t(a), uint32_t(z));
    };
    int64_t k = 0;
    const int64_t premier = int64_t(std::floor(double(ASession.DateDebut)));
    const int64_t dernier = int64_t(std::floor(double(ASession.DateFin)));
    for (int64_t jour = premier; jour <= dernier; ++jour) {
        const TDateTime date = TDateTime(double(jour));
        if (!g->EstJourOuvre(date)) continue;
        const uint32_t r = g->RangJourOuvreDeDate(date);
        const bool matinLibre = r < 7 && g->JoursLibres()[Matin][r];
        const bool apresMidiLibre = r < 7 && g->JoursLibres()[ApresMidi][r];
        const int64_t debut = k * D, fin = (k + 1) * D - 1;
        bool traverseMidi = false;
        if (matinLibre && matinAvantMidi) {
            if (D + C <= A) {
                ajouter(debut, fin);
            } else {
                traverseMidi = true;
                if (C < A) ajouter(debut, debut + A - C - 1);
            }
        }
        if (apresMidiLibre && D + C > A) {
            int64_t a = debut;
            if (matinAvantMidi) {
                traverseMidi = true;
                a = debut + B - C;
            }
            ajouter(a, fin);
        }
        if (traverseMidi) ajouter(debut + std::max<int64_t>(A - C, 0), std::min(debut + B - C - 1, fin));
        ++k;
    }
    return plages;
}

uint32_t TServiceConseilDeClasse::CreerConseilEtSonCours(uint32_t ASession) {
    TBaseXiBrv* b = Base();
    TypeSessionConseil s;
    b->XiSessionConseil()->LireArticle(ASession, s);
    TypeCours k;
    b->XiCours()->RemplirArticleDefaut(k);
    k.StatutCours = ConseilDeClasse;
    k.Place = kPlaceNonPlaceeConseil;
    k.Duree = s.DureeParDefaut;
    k.Periode = SemaineAB;
    k.DomaineCours = CDomaineVide;
    k.DomainePotentiel = CDomainePlein;
    k.DansDomaine = true;
    k.ChoixSemaine = TypeChoixSemaine{S1, S2};
    k.EstExtrait = false;
    k.Etat = APoser;
    k.IdentifiantCours = 0;
    k.DerniereModif = Now();
    k.NumeroCalendrier = b->XiCalendrier()->NombreArticles() > 0 ? b->XiCalendrier()->CalendrierDeRang(1) : 0;
    const uint32_t cours = Fournisseur<IServiceCoursBasNiveau>()->DoCreerCours(k);
    if (cours == 0)
        LeverResultatConseil<TResultatBaseModificationElementImpossible>(u"Modification impossible");
    uint32_t conseil = 0;
    Creer(ASession, cours, conseil);
    const auto plages = PlagesIndisponiblesParDefaut(s);
    if (!plages.empty()) {
        ComPtr<IServiceIndisponibiliteConseil> indispos =
            Fournisseur<IServiceIndisponibiliteConseil>();
        for (const auto& [debut, fin] : plages) {
            uint32_t cree = 0;
            indispos->Creer(conseil, debut, fin, cree);
        }
    }
    return conseil;
}

void TServiceConseilDeClasse::AjouterClassesAuConseil(uint32_t AConseil, std::span<const uint32_t> AClasses,
                                                      bool AConserverCritereObligatoire,
                                                      std::span<const uint32_t> APeriodes,
                                                      uint32_t ASessionPresence, bool AAvecTouteLEquipe) {
    TBaseXiBrv* b = Base();
    b->XiSessionConseil()->VerifierArticle(ASessionPresence, true);
    TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
    std::set<uint32_t> T, M, N;
    TypeEnsembleCardinal P;
    if (!AAvecTouteLEquipe && ASessionPresence != 0)
        P = b->RequetesConseils()->ClassesDeLaSession(ASessionPresence);
    TypeConseilDeClasse conseil;
    b->XiConseilDeClasse()->LireArticle(AConseil, conseil);
    const uint32_t cours = conseil.NumeroCours;
    TypeSessionConseil session;
    b->XiSessionConseil()->LireArticle(conseil.NumeroSession, session);
    // The teaching team of a class over some weeks: the teachers of its ordinary courses.
    auto equipe = [&](uint32_t AClasse, const TypeDomaine& ASemaines) {
        for (uint32_t l : relations->NumerosRelationsDeLaRessource(AClasse, Classe)) {
            TypeRelationCoursRessource lien;
            TypeCours k;
            if (!relations->TryLireArticle(l, lien) || !b->XiCours()->TryLireArticle(lien.NumeroCours, k))
                continue;
            if (k.StatutCours != EnseignementNormal || k.Parente == CoursPere) continue;
            if ((lien.DomaineRelation * ASemaines).EstVide()) continue;
            for (uint32_t p : relations->NumerosRelationsDuCours(lien.NumeroCours)) {
                TypeRelationCoursRessource r;
                if (relations->TryLireArticle(p, r) && r.GenreRessource == Professeur &&
                    !(r.DomaineRelation * ASemaines).EstVide())
                    T.insert(r.NumeroRessource);
            }
        }
    };
    for (uint32_t c : AClasses) {
        TypeClasse classe;
        b->XiClasse()->LireArticle(c, classe);
        CreerRelationCoursRessourceConseil(Classe, c, cours, true);
        // The delegates of the class during the session: one who left it before, delegate of
        // another class since, is not that class's delegate at its council.
        for (uint32_t e : b->XiRelationRessourceEleve()->NumerosElevesDeLaRessource(
                 c, Classe, DateOf(session.DateDebut), DateOf(session.DateFin))) {
            TypeEleve eleve;
            if (!b->XiEleve()->TryLireArticle(e, eleve) || !eleve.EstDelegue) continue;
            if (b->XiConvocationConseil()->NumeroDeConvocation(GCC_Eleve, e, AConseil) != 0) continue;
            uint32_t cree = 0;
            Fournisseur<IServiceConvocationConseil>()->Creer(AConseil, GCC_Eleve, e, cree);
        }
        if (AAvecTouteLEquipe || (P.Count() != 0 && !P.Contains(c))) {
            equipe(c, CDomainePlein);
        } else if (ASessionPresence == 0) {
            equipe(c, b->XiPeriodeCalendrier()->DomaineDesPeriodes(APeriodes));
        } else {
            const std::vector<uint32_t> avant =
                b->RequetesConseils()->ConseilsDeLaRessource(ASessionPresence, Classe, c, false);
            TypeConseilDeClasse ancien;
            if (!avant.empty() && b->XiConseilDeClasse()->TryLireArticle(avant.front(), ancien)) {
                for (uint32_t p : relations->NumerosRelationsDuCours(ancien.NumeroCours)) {
                    TypeRelationCoursRessource r;
                    if (!relations->TryLireArticle(p, r) || r.GenreRessource != Professeur) continue;
                    if (!AConserverCritereObligatoire)
                        T.insert(r.NumeroRessource);
                    else
                        (r.RessourceObligatoire ? M : N).insert(r.NumeroRessource);
                }
            }
        }
        if (classe.NumeroProfPrincipal != 0) M.insert(classe.NumeroProfPrincipal);
        if (classe.NumeroProfPrincipal2 != 0) M.insert(classe.NumeroProfPrincipal2);
    }
    for (uint32_t p : M) CreerRelationCoursRessourceConseil(Professeur, p, cours, true);
    for (uint32_t p : N)
        if (!M.contains(p)) CreerRelationCoursRessourceConseil(Professeur, p, cours, false);
    for (uint32_t p : T)
        if (!M.contains(p) && !N.contains(p))
            CreerRelationCoursRessourceConseil(Professeur, p, cours,
                                               session.ProfsObligatoiresSurAjoutConseil);
}

ComPtr<IResultat> TServiceConseilDeClasse::NouveauxParClasseTableau(
    uint32_t ANumeroSession, std::span<const uint32_t> ATableauClasses,
    std::span<const uint32_t> ATableauPeriodesCalendrier, uint32_t ANumeroSessionPourPresence,
    bool AAvecTouteLEquipe, bool AConserverCritereObligatoire, TCardinalDynArray& AConseilsCrees,
    TypeOptionOperationTableau AOption) {
    TBaseXiBrv* b = Base();
    b->XiSessionConseil()->VerifierArticle(ANumeroSession, false);
    b->XiSessionConseil()->VerifierArticle(ANumeroSessionPourPresence, true);
    AConseilsCrees.clear();
    // The councils made are one commit; each class's council is made in a transaction nested in
    // it, so that a class that fails leaves no council nor course behind.
    ComPtr<IResultat> resultat(new TResultatBaseCreationConseilsTableauPartielle(true));
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableauDans(
            resultat, b->XiClasse(), false, ATableauClasses, AOption, CT_ToutesExceptions, [&](uint32_t c) {
                uint32_t conseil = 0;
                EnTransaction([&] {
                    conseil = CreerConseilEtSonCours(ANumeroSession);
                    const std::vector<uint32_t> une{c};
                    ModifierCouleurConseil(conseil, b->XiClasse()->CouleurCommune(une));
                    AjouterClassesAuConseil(conseil, une, AConserverCritereObligatoire,
                                            ATableauPeriodesCalendrier, ANumeroSessionPourPresence,
                                            AAvecTouteLEquipe);
                });
                AConseilsCrees.push_back(conseil);
            });
    });
    return r;
}

void TServiceConseilDeClasse::NouveauAvecClasses(uint32_t ANumeroSession,
                                                 std::span<const uint32_t> ATableauClasses,
                                                 std::span<const uint32_t> ATableauPeriodesCalendrier,
                                                 uint32_t ANumeroSessionPourPresence, bool AAvecTouteLEquipe,
                                                 bool AConserverCritereObligatoire, uint32_t& AConseilCree) {
    TBaseXiBrv* b = Base();
    b->XiSessionConseil()->VerifierArticle(ANumeroSession, false);
    b->XiSessionConseil()->VerifierArticle(ANumeroSessionPourPresence, true);
    EnTransaction([&] {
        const uint32_t conseil = CreerConseilEtSonCours(ANumeroSession);
        ModifierCouleurConseil(
            conseil, b->XiClasse()->CouleurCommune({ATableauClasses.begin(), ATableauClasses.end()}));
        AjouterClassesAuConseil(conseil, ATableauClasses, AConserverCritereObligatoire,
                                ATableauPeriodesCalendrier, ANumeroSessionPourPresence, AAvecTouteLEquipe);
        AConseilCree = conseil;
    });
}

void TServiceConseilDeClasse::AjouterClasses(uint32_t ANumeroConseilDeClasse,
                                             std::span<const uint32_t> ATableauClasses,
                                             std::span<const uint32_t> ATableauPeriodesCalendrier,
                                             uint32_t ANumeroSessionPourPresence, bool AAvecTouteLEquipe,
                                             bool AConserverCritereObligatoire) {
    VerifierModificationAutorisee(Base()->XiConseilDeClasse(), ANumeroConseilDeClasse);
    EnTransaction([&] {
        AjouterClassesAuConseil(ANumeroConseilDeClasse, ATableauClasses, AConserverCritereObligatoire,
                                ATableauPeriodesCalendrier, ANumeroSessionPourPresence, AAvecTouteLEquipe);
    });
}

void TServiceConseilDeClasse::ModifierClotureNotes(uint32_t ANumeroConseilDeClasse,
                                                   const TDateTime& AClotureNotes) {
    ModifierLigneLue<TypeConseilDeClasse>(Base()->XiConseilDeClasse(), ANumeroConseilDeClasse,
                                          [&](TypeConseilDeClasse& c) { c.ClotureNotes = AClotureNotes; });
}

void TServiceConseilDeClasse::ModifierCouleurConseil(uint32_t ANumeroConseilDeClasse,
                                                     TColor ACouleurConseil) {
    ModifierLigneLue<TypeConseilDeClasse>(
        Base()->XiConseilDeClasse(), ANumeroConseilDeClasse,
        [&](TypeConseilDeClasse& c) { c.CouleurConseil = ACouleurConseil; });
}

// Moves of the session -------------------------------------------------------------------------

void TServiceConseilDeClasse::TraiterSurModificationPlageDates(uint32_t ANumeroConseilDeClasse,
                                                               const TDateTime& ADateDebut,
                                                               const TDateTime& ADateFin,
                                                               int32_t AOffSetDateDebut,
                                                               int32_t AOffSetDateFin) {
    TBaseXiBrv* b = Base();
    TypeConseilDeClasse conseil;
    b->XiConseilDeClasse()->LireArticle(ANumeroConseilDeClasse, conseil);
    TypeSessionConseil s;
    b->XiSessionConseil()->LireArticle(conseil.NumeroSession, s);
    TypeCours k;
    b->XiCours()->LireArticle(conseil.NumeroCours, k);
    const int64_t D = s.DureeParJour, S = s.PlacesDansSession;
    EnTransaction([&] {
        // A council kept placed whose day leaves the session has no place in it any more: its
        // start moved past it, or its end (the start kept) moved before it.
        if (EstConseilPlace(k) && (AOffSetDateDebut != 0 || AOffSetDateFin < 0)) {
            const int64_t place = int64_t(k.Place) - int64_t(AOffSetDateDebut) * D;
            const int64_t places = S + (int64_t(AOffSetDateFin) - int64_t(AOffSetDateDebut)) * D;
            if (place < 0 || place + int64_t(k.Duree) > places) {
                Fournisseur<IServiceCoursConseilDeClasse>()->Depositionner(conseil.NumeroCours,
                                                                                     true);
            } else if (AOffSetDateDebut != 0) {
                k.Place = uint32_t(place);
                Fournisseur<IServiceCoursBasNiveau>()->DoModifierCours(conseil.NumeroCours, k);
            }
        }
        TXiIndisponibiliteConseil* t = b->XiIndisponibiliteConseil();
        if (t->IndisponibilitesDuConseil(ANumeroConseilDeClasse).empty() || S == 0) return;
        ComPtr<IServiceIndisponibiliteConseil> indispos =
            Fournisseur<IServiceIndisponibiliteConseil>();
        if (AOffSetDateDebut > 0) {
            if (ADateDebut > s.DateFin)
                indispos->EnleverAuConseil(ANumeroConseilDeClasse, 0, uint32_t(S - 1));
            else
                indispos->EnleverAuConseil(ANumeroConseilDeClasse, 0,
                                           uint32_t(std::min<int64_t>(int64_t(AOffSetDateDebut) * D, S) - 1));
        }
        if (AOffSetDateFin < 0) {
            if (ADateFin < s.DateDebut)
                indispos->EnleverAuConseil(ANumeroConseilDeClasse, 0, uint32_t(S - 1));
            else
                indispos->EnleverAuConseil(ANumeroConseilDeClasse,
                                           uint32_t(std::max<int64_t>(S + int64_t(AOffSetDateFin) * D, 0)),
                                           uint32_t(S - 1));
        }
        if (AOffSetDateDebut == 0) return;
        for (uint32_t n : t->IndisponibilitesDuConseil(ANumeroConseilDeClasse)) {
            TypeIndisponibiliteConseil r;
            t->LireArticle(n, r);
            const int64_t e = int64_t(r.PlaceDebut) - int64_t(AOffSetDateDebut) * D;
            const int64_t f = int64_t(r.PlaceFin) - int64_t(AOffSetDateDebut) * D;
            // Ranges the session now starts after (its start moved earlier) stay in it, clipped.
            if (f < 0) {
                indispos->Supprimer(n);
                continue;
            }
            indispos->ModifierPlaces(n, uint32_t(std::max<int64_t>(e, 0)), uint32_t(f));
        }
    });
}

ComPtr<IResultat> TServiceConseilDeClasse::TraiterTableauSurModificationPlageDates(
    std::span<const uint32_t> ATableauConseilsDeClasse, const TDateTime& ADateDebut,
    const TDateTime& ADateFin, int32_t AOffSetDateDebut, int32_t AOffSetDateFin,
    TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(
            Base()->XiConseilDeClasse(), false, ATableauConseilsDeClasse, AOption, CT_ToutesExceptions,
            [&](uint32_t n) {
                TraiterSurModificationPlageDates(n, ADateDebut, ADateFin, AOffSetDateDebut, AOffSetDateFin);
            },
            false);
    });
    return r;
}

void TServiceConseilDeClasse::TraiterSurChangementAnneeScolaire(uint32_t ANumeroConseilDeClasse,
                                                                bool ADepositionner,
                                                                uint32_t APlacesDansSession) {
    TBaseXiBrv* b = Base();
    TypeConseilDeClasse conseil;
    b->XiConseilDeClasse()->LireArticle(ANumeroConseilDeClasse, conseil);
    TypeCours k;
    b->XiCours()->LireArticle(conseil.NumeroCours, k);
    EnTransaction([&] {
        if (ADepositionner || (EstConseilPlace(k) && uint64_t(k.Place) + k.Duree > APlacesDansSession))
            Fournisseur<IServiceCoursConseilDeClasse>()->Depositionner(conseil.NumeroCours, true);
        TXiIndisponibiliteConseil* t = b->XiIndisponibiliteConseil();
        const std::vector<uint32_t> indispos = t->IndisponibilitesDuConseil(ANumeroConseilDeClasse);
        if (indispos.empty()) return;
        ComPtr<IServiceIndisponibiliteConseil> s = Fournisseur<IServiceIndisponibiliteConseil>();
        for (uint32_t n : indispos) {
            TypeIndisponibiliteConseil r;
            if (!t->TryLireArticle(n, r)) continue;
            if (r.PlaceDebut >= APlacesDansSession)
                s->Supprimer(n);
            else if (r.PlaceFin >= APlacesDansSession)
                s->EnleverAuConseil(ANumeroConseilDeClasse, APlacesDansSession, r.PlaceFin);
        }
    });
}

ComPtr<IResultat> TServiceConseilDeClasse::TraiterTableauSurChangementAnneeScolaire(
    std::span<const uint32_t> ATableauConseilsDeClasse, bool ADepositionner, uint32_t APlacesDansSession,
    TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(
            Base()->XiConseilDeClasse(), false, ATableauConseilsDeClasse, AOption, CT_ToutesExceptions,
            [&](uint32_t n) { TraiterSurChangementAnneeScolaire(n, ADepositionner, APlacesDansSession); },
            false);
    });
    return r;
}

// Participants ---------------------------------------------------------------------------------

void TServiceConseilDeClasse::RetirerEtiquettesDesCoursGenants(const std::vector<uint32_t>& ACours,
                                                               const TypeDomaine& ASemaines) {
    if (ACours.empty()) return;
    ComPtr<IServiceRelationCoursEtiquette> etiquettes =
        Fournisseur<IServiceRelationCoursEtiquette>();
    for (uint32_t c : ACours) etiquettes->SupprimerSiCoursNonAnnule(c, ASemaines.FSemaines);
}

void TServiceConseilDeClasse::EnleverRessourceDuGenre(uint32_t ANumeroConseilDeClasse,
                                                      uint32_t ANumeroRessource,
                                                      TypeGenreRessource AGenreRessource) {
    TBaseXiBrv* b = Base();
    VerifierEnumeration(AGenreRessource, TEnumInfo<TypeGenreRessource>::Max);
    b->GetTableRessource(AGenreRessource)->VerifierArticle(ANumeroRessource, false);
    TypeConseilDeClasse conseil;
    b->XiConseilDeClasse()->LireArticle(ANumeroConseilDeClasse, conseil);
    EnTransaction([&] {
        const std::vector<uint32_t> genants =
            b->RequetesConseils()->CoursGenantLeConseil(ANumeroConseilDeClasse);
        const TypeDomaine semaines = b->RequetesSessionsConseil()->DomaineDeLaSession(conseil.NumeroSession);
        const std::vector<uint32_t> liens =
            b->XiRelationCoursRessource()->NumerosRelationsDuCoursEtDeLaRessource(
                conseil.NumeroCours, AGenreRessource, ANumeroRessource);
        if (!liens.empty()) {
            ComPtr<IServiceCoursBasNiveau> bas = Fournisseur<IServiceCoursBasNiveau>();
            for (uint32_t l : liens) bas->DoSupprimerRelationCoursRessource(l);
        }
        RetirerEtiquettesDesCoursGenants(genants, semaines);
    });
}

void TServiceConseilDeClasse::EnleverProfesseur(uint32_t ANumeroProfesseur, uint32_t ANumeroSession) {
    TBaseXiBrv* b = Base();
    b->XiProfesseur()->VerifierArticle(ANumeroProfesseur, false);
    b->XiSessionConseil()->VerifierArticle(ANumeroSession, false);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceIndisponibiliteParticipantConseil>(
            *this, b->XiIndisponibiliteParticipantConseil()->IndisponibilitesDuParticipantDansLaSession(
                       ANumeroProfesseur, PC_Professeur, ANumeroSession));
        const std::vector<uint32_t> liens = b->RequetesConseils()->RelationsDeLaRessourceAuxConseils(
            ANumeroSession, Professeur, ANumeroProfesseur);
        if (liens.empty()) return;
        ComPtr<IServiceCoursBasNiveau> bas = Fournisseur<IServiceCoursBasNiveau>();
        for (uint32_t l : liens) bas->DoSupprimerRelationCoursRessource(l);
    });
}

// The conflicts the caller asks about, as the council sheet's diagnostic bits (the same order).
uint8_t TServiceConseilDeClasse::MasqueDiagnostics(const TypeDiagnosticsConseil& AContraintes) {
    return AContraintes.Data()[0];
}

void TServiceConseilDeClasse::DepositionnerConseil(uint32_t ACours) {
    Fournisseur<IServiceCoursConseilDeClasse>()->Depositionner(ACours, true);
}

bool TServiceConseilDeClasse::SetObligatoirePersonnelDansConseil(uint32_t AConseil, uint32_t APersonnel,
                                                                 bool AObligatoire,
                                                                 const TypeDiagnosticsConseil& AContraintes,
                                                                 bool ADepositionnerConseil) {
    TBaseXiBrv* b = Base();
    b->XiPersonnel()->VerifierArticle(APersonnel, false);
    TypeConseilDeClasse conseil;
    b->XiConseilDeClasse()->LireArticle(AConseil, conseil);
    bool depose = false;
    EnTransaction([&] {
        // Only a summoned member: the mandatory president, else one of the other staff.
        uint32_t convocation = 0;
        const bool president = b->RequetesConseils()->EstPresidentDuConseil(APersonnel, AConseil, &convocation);
        if (!president)
            convocation = b->XiConvocationConseil()->NumeroDeConvocation(GCC_AutrePersonnel, APersonnel, AConseil);
        if (convocation == 0) return;
        if (AObligatoire) {
            const TypeParticipantConseil genre = TypeParticipantConseil(president ? GCC_President : GCC_AutrePersonnel);
            if (DiagnosticParticipantConseil(b, genre, APersonnel, MasqueDiagnostics(AContraintes), AConseil) != 0) {
                if (!ADepositionnerConseil) return;
                // A council that cannot be unplaced keeps its place; the summons still changes.
                try {
                    EnTransaction([&] { DepositionnerConseil(conseil.NumeroCours); });
                    depose = true;
                } catch (...) {
                }
            }
        } else if (president) {
            return; // a president stays mandatory
        }
        Fournisseur<IServiceConvocationConseil>()->ModifierEstObligatoire(convocation, AObligatoire);
    });
    return depose;
}

bool TServiceConseilDeClasse::SetObligatoireProfDansConseil(uint32_t AProfesseur, uint32_t AConseil,
                                                            bool ADepositionnerConseil,
                                                            const TypeDiagnosticsConseil& AContraintes,
                                                            bool AObligatoire) {
    TBaseXiBrv* b = Base();
    b->XiProfesseur()->VerifierArticle(AProfesseur, false);
    TypeConseilDeClasse conseil;
    b->XiConseilDeClasse()->LireArticle(AConseil, conseil);
    TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
    const std::vector<uint32_t> liens = relations->NumerosRelationsDuCoursEtDeLaRessourceSurDomaine(
        conseil.NumeroCours, Professeur, AProfesseur, CDomainePlein);
    bool depose = false;
    if (liens.empty()) return depose;
    EnTransaction([&] {
        // A head teacher of the council's classes stays mandatory.
        if (!AObligatoire && b->RequetesConseils()->EstProfPrincipalDuConseil(AProfesseur, AConseil)) return;
        if (AObligatoire && DiagnosticRessourceConseil(b, Professeur, AProfesseur, MasqueDiagnostics(AContraintes),
                                                       AConseil, true) != 0) {
            if (!ADepositionnerConseil) return;
            DepositionnerConseil(conseil.NumeroCours);
            depose = true;
        }
        ComPtr<IServiceCoursBasNiveau> bas;
        for (uint32_t l : liens) {
            TypeRelationCoursRessource r;
            relations->LireArticle(l, r);
            if (r.RessourceObligatoire == AObligatoire) continue;
            r.RessourceObligatoire = AObligatoire;
            if (!bas) bas = Fournisseur<IServiceCoursBasNiveau>();
            bas->DoModifierRelationCoursRessource(l, r);
        }
    });
    return depose;
}

bool TServiceConseilDeClasse::RendreObligatoireProfDansConseil(uint32_t AConseil, uint32_t AProfesseur,
                                                               const TypeDiagnosticsConseil& AContraintes,
                                                               bool AAjouterRessourceDansConseil) {
    TBaseXiBrv* b = Base();
    b->XiProfesseur()->VerifierArticle(AProfesseur, false);
    TypeConseilDeClasse conseil;
    b->XiConseilDeClasse()->LireArticle(AConseil, conseil);
    bool depose = false;
    EnTransaction([&] {
        if (b->XiRelationCoursRessource()
                ->NumerosRelationsDuCoursEtDeLaRessourceSurDomaine(conseil.NumeroCours, Professeur, AProfesseur,
                                                                   CDomainePlein)
                .empty()) {
            if (!AAjouterRessourceDansConseil) return;
            CreerRelationCoursRessourceConseil(Professeur, AProfesseur, conseil.NumeroCours, false);
        }
        depose = SetObligatoireProfDansConseil(AProfesseur, AConseil, true, AContraintes, true);
    });
    return depose;
}

// Every person with every council, persons outer: one failure recorded per council it failed on.
ComPtr<IResultat> TServiceConseilDeClasse::ParPersonneEtConseil(std::span<const uint32_t> APersonnes,
                                                                std::span<const uint32_t> AConseils,
                                                                TypeOptionOperationTableau AOption,
                                                                const std::function<void(uint32_t, uint32_t)>& AOperation) {
    if (AOption > OOT_ContinuerSiErreurRetourSucces) LeverContexteIncorrect();
    std::vector<uint32_t> conseils;
    for (size_t i = 0; i < APersonnes.size(); ++i) conseils.insert(conseils.end(), AConseils.begin(), AConseils.end());
    size_t suivant = 0;
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(
            Base()->XiConseilDeClasse(), false, conseils, AOption, CT_ToutesExceptions,
            [&](uint32_t c) { AOperation(APersonnes[suivant++ / AConseils.size()], c); }, false);
    });
    return r;
}

ComPtr<IResultat> TServiceConseilDeClasse::SetObligatoireTableauPersonnelsDansTableau(
    std::span<const uint32_t> ATableauPersonnels, std::span<const uint32_t> ATableauConseilsDeClasse,
    bool AObligatoire, const TypeDiagnosticsConseil& AContraintesAPrendreEnCompte, bool ADepositionnerConseil,
    TCardinalDynArray& AConseilsDepositionnes, TypeOptionOperationTableau AOption) {
    AConseilsDepositionnes.clear();
    return ParPersonneEtConseil(ATableauPersonnels, ATableauConseilsDeClasse, AOption, [&](uint32_t p, uint32_t c) {
        if (SetObligatoirePersonnelDansConseil(c, p, AObligatoire, AContraintesAPrendreEnCompte, ADepositionnerConseil))
            AConseilsDepositionnes.push_back(c);
    });
}

ComPtr<IResultat> TServiceConseilDeClasse::SetObligatoireTableauProfsDansTableau(
    std::span<const uint32_t> ATableauProfesseurs, std::span<const uint32_t> ATableauConseils, bool AObligatoire,
    const TypeDiagnosticsConseil& AContraintesAPrendreEnCompte, bool ADepositionnerConseil,
    TCardinalDynArray& AConseilsDepositionnes, TypeOptionOperationTableau AOption) {
    AConseilsDepositionnes.clear();
    std::set<uint32_t> deposes;
    auto rendre = [&] { AConseilsDepositionnes.assign(deposes.begin(), deposes.end()); };
    try {
        ComPtr<IResultat> r =
            ParPersonneEtConseil(ATableauProfesseurs, ATableauConseils, AOption, [&](uint32_t p, uint32_t c) {
                if (SetObligatoireProfDansConseil(p, c, ADepositionnerConseil, AContraintesAPrendreEnCompte,
                                                  AObligatoire))
                    deposes.insert(c);
            });
        rendre();
        return r;
    } catch (...) {
        rendre();
        throw;
    }
}

ComPtr<IResultat> TServiceConseilDeClasse::RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau(
    std::span<const uint32_t> ATableauConseilsDeClasse, uint32_t ANumeroProfesseur, bool AAjouterRessourceDansConseil,
    const TypeDiagnosticsConseil& AContraintesAPrendreEnCompte, TCardinalDynArray& AConseilsDepositionnes,
    TypeOptionOperationTableau AOption) {
    AConseilsDepositionnes.clear();
    const uint32_t professeur[] = {ANumeroProfesseur};
    return ParPersonneEtConseil(professeur, ATableauConseilsDeClasse, AOption, [&](uint32_t p, uint32_t c) {
        if (RendreObligatoireProfDansConseil(c, p, AContraintesAPrendreEnCompte, AAjouterRessourceDansConseil))
            AConseilsDepositionnes.push_back(c);
    });
}

// Copies and deletions -------------------------------------------------------------------------

namespace {
bool EstToujoursDelegue(TBaseXiBrv* ABase, const TypeConvocationConseil& AConvocation) {
    if (AConvocation.GenreConvoque == GCC_Eleve) {
        TypeEleve e;
        return ABase->XiEleve()->TryLireArticle(AConvocation.NumeroConvoque, e) && e.EstDelegue;
    }
    if (AConvocation.GenreConvoque == GCC_Responsable) {
        TypeResponsable r;
        return ABase->XiResponsable()->TryLireArticle(AConvocation.NumeroConvoque, r) && r.EstDelegue;
    }
    return true;
}
} // namespace

void TServiceConseilDeClasse::DupliquerDansSession(uint32_t ANumeroConseilDeClasse, uint32_t ANoSessionCible,
                                                   bool ADepositionnerConseils, bool ADupliquerIndispos,
                                                   uint32_t& ANoConseilCree) {
    TBaseXiBrv* b = Base();
    b->XiConseilDeClasse()->VerifierArticle(ANumeroConseilDeClasse, false);
    b->XiSessionConseil()->VerifierArticle(ANoSessionCible, false);
    TypeConseilDeClasse source;
    b->XiConseilDeClasse()->LireArticle(ANumeroConseilDeClasse, source);
    TypeSessionConseil cible, origine;
    b->XiSessionConseil()->LireArticle(ANoSessionCible, cible);
    b->XiSessionConseil()->LireArticle(source.NumeroSession, origine);
    TypeCours k;
    b->XiCours()->LireArticle(source.NumeroCours, k);
    // A source session without a granularity has no duration to rescale from.
    if (origine.PlacesParSequence == 0)
        throw EArgumentInvalide(u"Session de conseils sans nombre de places par séquence");
    if (cible.DureeParJour == 0) throw EArgumentInvalide(u"La durée par jour ne peut être nulle.");
    EnTransaction([&] {
        uint32_t duree = uint32_t(uint64_t(k.Duree) * cible.PlacesParSequence / origine.PlacesParSequence);
        if (duree == 0) duree = cible.DureeParDefaut;
        k.Duree = std::min(duree, cible.DureeParJour);
        bool deplace = ADepositionnerConseils;
        if (!deplace && EstConseilPlace(k)) {
            const TDateTime jour = b->ParametresGrille()->AjouterJoursOuvres(
                int32_t(k.Place / cible.DureeParJour), cible.DateDebut);
            deplace = !b->ParametresGrille()->EstJourOuvre(jour) || b->XiJourFerie()->EstJourFerie(jour);
            // Nor is a place kept that runs past the target's day window or its last place.
            deplace = deplace || k.Place % cible.DureeParJour + k.Duree > cible.DureeParJour ||
                      uint64_t(k.Place) + k.Duree > cible.PlacesDansSession;
        }
        if (deplace) {
            k.Place = kPlaceNonPlaceeConseil;
            k.Etat = APoser;
        }
        k.IdentifiantCours = 0;
        ComPtr<IServiceCoursBasNiveau> bas = Fournisseur<IServiceCoursBasNiveau>();
        const uint32_t cours = bas->DoCreerCours(k);
        if (cours == 0)
            LeverResultatConseil<TResultatBaseModificationElementImpossible>(u"Modification impossible");
        TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
        for (uint32_t l : relations->NumerosRelationsDuCours(source.NumeroCours)) {
            TypeRelationCoursRessource r;
            relations->LireArticle(l, r);
            r.NumeroCours = cours;
            if (r.GenreRessource == Professeur &&
                b->RequetesConseils()->EstProfPrincipalDuCours(r.NumeroRessource, source.NumeroCours))
                r.RessourceObligatoire = true;
            if (bas->DoCreerRelationCoursRessource(r) == 0)
                LeverResultatConseil<TResultatBaseModificationElementImpossible>(u"Modification impossible");
        }
        TypeConseilDeClasse copie{};
        b->XiConseilDeClasse()->RemplirArticleDefaut(copie);
        copie.NumeroSession = ANoSessionCible;
        copie.NumeroCours = cours;
        copie.CouleurConseil = source.CouleurConseil;
        CreerSurModele(copie, ANoConseilCree);
        TXiIndisponibiliteConseil* t = b->XiIndisponibiliteConseil();
        const std::vector<uint32_t> indispos = t->IndisponibilitesDuConseil(ANumeroConseilDeClasse);
        if (ADupliquerIndispos && !indispos.empty()) {
            ComPtr<IServiceIndisponibiliteConseil> s =
                Fournisseur<IServiceIndisponibiliteConseil>();
            for (uint32_t n : indispos) {
                TypeIndisponibiliteConseil r;
                t->LireArticle(n, r);
                r.NumeroConseil = ANoConseilCree;
                uint32_t cree = 0;
                s->CreerSurModele(r, cree);
            }
        }
        const std::vector<uint32_t> convocations =
            b->XiConvocationConseil()->ConvocationsDuConseil(ANumeroConseilDeClasse);
        if (!convocations.empty()) {
            // The pupils of the copy's classes on some day of the target session: a delegate
            // who has left the class is not its delegate at the copy.
            std::set<uint32_t> elevesDesClasses;
            for (uint32_t l : relations->NumerosRelationsDuCours(cours)) {
                TypeRelationCoursRessource r;
                if (!relations->TryLireArticle(l, r) || r.GenreRessource != Classe) continue;
                for (uint32_t e : b->XiRelationRessourceEleve()->NumerosElevesDeLaRessource(
                         r.NumeroRessource, Classe, DateOf(cible.DateDebut), DateOf(cible.DateFin)))
                    elevesDesClasses.insert(e);
            }
            ComPtr<IServiceConvocationConseil> s = Fournisseur<IServiceConvocationConseil>();
            for (uint32_t n : convocations) {
                TypeConvocationConseil r;
                b->XiConvocationConseil()->LireArticle(n, r);
                // A pupil or guardian who has stopped being a delegate keeps his convocation to
                // the council he sat on, and is not convened to the copy.
                if (!EstToujoursDelegue(b, r)) continue;
                if (r.GenreConvoque == GCC_Eleve && !elevesDesClasses.contains(r.NumeroConvoque)) continue;
                r.NumeroConseil = ANoConseilCree;
                uint32_t cree = 0;
                s->CreerSurModele(r, cree);
            }
        }
    });
}

void TServiceConseilDeClasse::Supprimer(uint32_t ANumeroConseilDeClasse) {
    TBaseXiBrv* b = Base();
    TypeConseilDeClasse conseil;
    b->XiConseilDeClasse()->LireArticle(ANumeroConseilDeClasse, conseil);
    EnTransaction([&] {
        const std::vector<uint32_t> genants =
            b->RequetesConseils()->CoursGenantLeConseil(ANumeroConseilDeClasse);
        const TypeDomaine semaines = b->RequetesSessionsConseil()->DomaineDeLaSession(conseil.NumeroSession);
        SupprimerParLeurService<IServiceConvocationConseil>(
            *this, b->XiConvocationConseil()->ConvocationsDuConseil(ANumeroConseilDeClasse));
        SupprimerParLeurService<IServiceIndisponibiliteConseil>(
            *this, b->XiIndisponibiliteConseil()->IndisponibilitesDuConseil(ANumeroConseilDeClasse));
        b->XiConseilDeClasse()->Supprimer(ANumeroConseilDeClasse);
        TypeCours cours;
        if (b->XiCours()->TryLireArticle(conseil.NumeroCours, cours)) {
            const TypeRefus refus = Fournisseur<IServiceCours>()->SupprimerCours(
                conseil.NumeroCours, TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles});
            if (!refus.Empty())
                LeverResultatConseil<TResultatBaseSuppressionElementImpossible>(
                    u"Erreur(s) lors de la suppression d'un article");
        }
        RetirerEtiquettesDesCoursGenants(genants, semaines);
    });
}

ComPtr<IResultat>
TServiceConseilDeClasse::SupprimerTableau(std::span<const uint32_t> ATableauConseilsDeClasse,
                                          TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(
            Base()->XiConseilDeClasse(), true, ATableauConseilsDeClasse, AOption, CT_ToutesExceptions,
            [&](uint32_t n) { Supprimer(n); }, false);
    });
    return r;
}

ComPtr<IResultat> TServiceConseilDeClasse::SupprimerTous(TypeOptionOperationTableau AOption) {
    const std::vector<uint32_t> tous = Base()->XiConseilDeClasse()->TousLesNumeros();
    return SupprimerTableau(tous, AOption);
}

ComPtr<IResultat>
TServiceConseilDeClasse::_SupprimerRelationsCoursRessources(std::span<const uint32_t> ARelationsCR) {
    return Fournisseur<IServiceCoursBasNiveau>()->DoSupprimerRelationsCoursRessources(
        ARelationsCR, OOT_AnnulerSiErreur);
}

void TServiceConseilDeClasse::DepositionnerSession(uint32_t ANumeroSession) {
    TBaseXiBrv* b = Base();
    b->XiSessionConseil()->VerifierArticle(ANumeroSession, false);
    EnTransaction([&] {
        const std::vector<uint32_t> conseils = b->XiConseilDeClasse()->ConseilsDeLaSession(ANumeroSession);
        if (conseils.empty()) return;
        ComPtr<IServiceCoursConseilDeClasse> s = Fournisseur<IServiceCoursConseilDeClasse>();
        for (uint32_t n : conseils) {
            TypeConseilDeClasse c;
            if (b->XiConseilDeClasse()->TryLireArticle(n, c)) s->Depositionner(c.NumeroCours, false);
        }
    });
}

#include "services/courses/ServiceAbsenceRessource.h"

#include "declarations/courses/ServiceSubstitut.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "queries/absences/RequetesAbsenceRessource.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/eleves/RequetesRessource.h"
#include "services/courses/InfosAbsences.h"
#include "services/courses/SignalChangementTlx.h"
#include "services/people/ServicesPersonnes.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_RelationAbsenceRessourceProf.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

constexpr int32_t TypesDeClientAbsences = 10;

bool EstGenreEleves(TypeGenreRessource AGenre) {
    return TRequetesAbsenceRessource::EstGenreEleves(AGenre);
}

TypeDomaine SemaineSeule(uint32_t ASemaine) {
    TypeDomaine d;
    d.AjouterSemaine(ASemaine);
    return d;
}

// What the staff hung on the cancellations due to absences: the teachers asked to replace a
// course on a week (with the letters sent to them), and the labels of the cancelled weeks.
struct TAmenagementsAbsences {
    struct TDemande {
        TypeInfosDemandeRemplacement Demande;
        uint32_t Cours;
        TypeGenreRessource Genre;
        uint32_t Ressource;
    };
    std::vector<TDemande> Demandes;
    std::vector<TypeRelationCoursEtiquette> Etiquettes;
};

// The cancellation of the course on the week due to an absence, of that resource when one is
// given (else of any); 0 when none.
uint32_t AnnulationParAbsence(TBaseXiBrv* ABase, uint32_t ACours, uint32_t ASemaine, const TypeGenreRessource* AGenre,
                              uint32_t ARessource) {
    TXiAnnulationCours* annulations = ABase->XiAnnulationCours();
    for (uint32_t n : annulations->NumerosAnnulationsDuCours(ACours)) {
        TypeAnnulationCours a;
        if (!annulations->TryLireArticle(n, a) || a.GenreCauseAnnulation != cacAbsence ||
            !a.DomaineAnnulation.Contient(ASemaine))
            continue;
        TypeAbsenceRessource x;
        if (!ABase->XiAbsenceRessource()->TryLireArticle(a.NumeroCauseAnnulation, x)) continue;
        if (!AGenre || (x.GenreRessource == *AGenre && x.NumeroRessource == ARessource)) return n;
    }
    return 0;
}

TAmenagementsAbsences ReleverAmenagements(TBaseXiBrv* ABase) {
    TAmenagementsAbsences r;
    TXiAnnulationCours* annulations = ABase->XiAnnulationCours();
    for (auto p = ABase->XiInfosDemandeRemplacement()->GetEnumerator(); p.Suivant();) {
        TypeAnnulationCours a;
        TypeAbsenceRessource x;
        if (annulations->TryLireArticle(p.Article().NumeroAnnulation, a) && a.GenreCauseAnnulation == cacAbsence &&
            ABase->XiAbsenceRessource()->TryLireArticle(a.NumeroCauseAnnulation, x))
            r.Demandes.push_back({p.Article(), a.NumeroCours, x.GenreRessource, x.NumeroRessource});
    }
    for (auto p = ABase->XiRelationCoursEtiquette()->GetEnumerator(); p.Suivant();)
        if (AnnulationParAbsence(ABase, p.Article().NumeroCours, p.Article().Semaine, nullptr, 0) != 0)
            r.Etiquettes.push_back(p.Article());
    return r;
}

} // namespace

TLX_CLASS_IMPL(TServiceAbsenceRessource)

void TServiceAbsenceRessource::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiAbsenceRessource();
    std::vector<TXiClientServeur_*> ressources;
    if (const auto* tables = b->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreRessource>()))
        ressources = *tables;
    std::vector<TParametreArticle> articles = {
        {u"Ajouter", u"AAbsence", t, true},
        {u"Ajouter", u"ANumeroCree", t},
        {u"CreerSurModele", u"ANumeroCree", t},
        {u"CreerSurModele", u"AAbsenceRessource", t, true},
        {u"AffecterAccompagnateursANumero", u"AAccompagnateurs.Elements", b->XiProfesseur()},
        {u"AffecterAccompagnateursANumero", u"AProfsModifies.Elements", b->XiProfesseur()},
        {u"RegrouperContinues", u"ANumeroAConserver", t},
        {u"TraiterSaisieDeRessourceNumeroDuGenre", u"ANumeroMotif", b->XiMotifAbsenceRessource()}};
    for (const char16_t* o : {u"Trouer", u"ModifierLesPlaces", u"ModifierPlaceFin", u"ModifierMemo",
                              u"AffecterAccompagnateursANumero", u"Supprimer", u"TraiterSuppression"})
        articles.push_back({o, u"ANumeroAbsenceRessource", t});
    for (const char16_t* o : {u"TrouerTableau", u"SupprimerTableau", u"TraiterSuppressionTableau"})
        articles.push_back({o, u"ATableauAbsences.Elements", t});
    for (const char16_t* o :
         {u"RegrouperContinues", u"CreerLesAnnulationsCoursManquantesDuesDeLaRessourceDuGenre",
          u"TraiterSaisieDeRessourceNumeroDuGenre"})
        articles.push_back({o, u"ANumeroRessource", nullptr, false, u"AGenreRessource", ressources});
    EnregistrerService(IServiceAbsenceRessource::Declaration(), TypesDeClientAbsences, articles);
}

// ---------------------------------------------------------------------------------------------
// Creation and merging

void TServiceAbsenceRessource::Ajouter(const TypeAbsenceRessource& AAbsence, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    VerifierRessource(AAbsence.GenreRessource, AAbsence.NumeroRessource);
    b->XiMotifAbsenceRessource()->VerifierArticle(AAbsence.NumeroMotif, false);
    if (AAbsence.PlaceFin < AAbsence.PlaceDebut) throw EArgumentInvalide(u"Absence : fin avant le début");
    EnConservantAmenagements([&] {
        LibererPlaces(AAbsence.PlaceDebut, AAbsence.PlaceFin, AAbsence.GenreRessource,
                      AAbsence.NumeroRessource);
        ANumeroCree = CreerAbsence(AAbsence.PlaceDebut, AAbsence.PlaceFin, AAbsence.NumeroMotif,
                                   AAbsence.NumeroRessource, AAbsence.GenreRessource, true, true);
        RegrouperContinues(AAbsence.NumeroRessource, AAbsence.GenreRessource, ANumeroCree);
    });
}

uint32_t TServiceAbsenceRessource::CreerAbsence(uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t AMotif,
                                                uint32_t ARessource, TypeGenreRessource AGenre,
                                                bool AAnnulations, bool AOption) {
    TXiAbsenceRessource* t = Base()->XiAbsenceRessource();
    TypeAbsenceRessource a{};
    t->RemplirArticleDefaut(a);
    a.PlaceDebut = APlaceDebut;
    a.PlaceFin = APlaceFin;
    a.NumeroMotif = AMotif;
    a.GenreRessource = AGenre;
    a.NumeroRessource = ARessource;
    uint32_t n = 0;
    EnTransaction([&] {
        n = t->CreerArticle(a);
        if (AAnnulations) CreerAnnulationsDues(n, AOption);
        SignalerChangement();
    });
    return n;
}

void TServiceAbsenceRessource::ModifierAbsence(uint32_t ANumero, uint32_t APlaceDebut, uint32_t APlaceFin,
                                               uint32_t AMotif, uint32_t ARessource,
                                               TypeGenreRessource AGenre, bool AAnnulations, bool AOption) {
    TXiAbsenceRessource* t = Base()->XiAbsenceRessource();
    TypeAbsenceRessource a;
    t->LireArticle(ANumero, a);
    a.PlaceDebut = APlaceDebut;
    a.PlaceFin = APlaceFin;
    a.NumeroMotif = AMotif;
    a.GenreRessource = AGenre;
    a.NumeroRessource = ARessource;
    a.MemoAbsence = String();
    EnTransaction([&] {
        t->ModifierArticle(ANumero, a);
        if (AAnnulations) CreerAnnulationsDues(ANumero, AOption);
        SignalerChangement();
    });
}

void TServiceAbsenceRessource::LibererPlaces(uint32_t APlaceDebut, uint32_t APlaceFin,
                                             TypeGenreRessource AGenre, uint32_t ARessource) {
    TXiAbsenceRessource* t = Base()->XiAbsenceRessource();
    for (uint32_t n : t->NumerosAbsencesDeLaRessourceParDebut(ARessource, AGenre)) {
        TypeAbsenceRessource x;
        if (!t->TryLireArticle(n, x)) continue;
        if (x.PlaceDebut > APlaceFin) break;
        if (x.PlaceFin < APlaceDebut) continue;
        // A pupils' absence cut in part: its accompanying teachers are freed over the same places
        // and go with the parts that remain.
        std::vector<uint32_t> accompagnateurs;
        if (EstGenreEleves(AGenre) && (x.PlaceDebut < APlaceDebut || x.PlaceFin > APlaceFin)) {
            accompagnateurs = Base()->RequetesAbsenceRessource()->ProfsAccompagnateurs(n).GetItems();
            std::vector<uint32_t> profs;
            for (uint32_t y : AbsencesAccompagnatrices(n)) {
                TypeAbsenceRessource ya;
                if (!t->TryLireArticle(y, ya) || ya.PlaceDebut != x.PlaceDebut || ya.PlaceFin != x.PlaceFin) continue;
                LibererPlaces(std::max(APlaceDebut, x.PlaceDebut), std::min(APlaceFin, x.PlaceFin), ya.GenreRessource,
                              ya.NumeroRessource);
                if (ya.GenreRessource == Professeur) profs.push_back(ya.NumeroRessource);
            }
            SupprimerLiensAccompagnateurs(n);
            for (uint32_t p : profs) RegrouperContinues(p, Professeur, 0);
        }
        DesannulerCoursDeLAbsence(n, false);
        Supprimer(n);
        // The tail first, then the head.
        if (x.PlaceFin > APlaceFin)
            LierAccompagnateurs(CreerAbsence(APlaceFin + 1, x.PlaceFin, x.NumeroMotif, ARessource, AGenre, true, false),
                                accompagnateurs);
        if (x.PlaceDebut < APlaceDebut)
            LierAccompagnateurs(
                CreerAbsence(x.PlaceDebut, APlaceDebut - 1, x.NumeroMotif, ARessource, AGenre, true, false),
                accompagnateurs);
    }
}

void TServiceAbsenceRessource::RegrouperContinues(uint32_t ANumeroRessource,
                                                  TypeGenreRessource AGenreRessource,
                                                  uint32_t ANumeroAConserver) {
    VerifierRessource(AGenreRessource, ANumeroRessource);
    TBaseXiBrv* b = Base();
    TXiAbsenceRessource* t = b->XiAbsenceRessource();
    const std::vector<uint32_t> absences =
        t->NumerosAbsencesDeLaRessourceParDebut(ANumeroRessource, AGenreRessource);
    if (absences.empty()) return;
    EnConservantAmenagements([&] {
        uint32_t p = absences.front();
        TypeAbsenceRessource pa;
        t->LireArticle(p, pa);
        for (uint32_t x : absences) {
            TypeAbsenceRessource xa;
            if (x == p || !t->TryLireArticle(x, xa)) continue;
            // The query reckons the non-working days after the run's end itself.
            if (b->RequetesAbsenceRessource()->AbsencesRessourceContigues(x, pa, p)) {
                String memo = pa.MemoAbsence;
                if (!xa.MemoAbsence.empty() && xa.MemoAbsence != memo)
                    memo = memo.empty() ? xa.MemoAbsence : memo + u"\r\n" + xa.MemoAbsence;
                // Both have the same accompanying teachers: the merged absence takes them.
                const std::vector<uint32_t> accompagnateurs =
                    EstGenreEleves(pa.GenreRessource)
                        ? b->RequetesAbsenceRessource()->ProfsAccompagnateurs(p).GetItems()
                        : std::vector<uint32_t>{};
                if (x != ANumeroAConserver) TraiterSuppression(x, false, false, true);
                if (p != ANumeroAConserver) TraiterSuppression(p, false, false, true);
                if (ANumeroAConserver != x && ANumeroAConserver != p)
                    p = CreerAbsence(pa.PlaceDebut, xa.PlaceFin, pa.NumeroMotif, pa.NumeroRessource,
                                     pa.GenreRessource, true, false);
                else {
                    ModifierAbsence(ANumeroAConserver, pa.PlaceDebut, xa.PlaceFin, pa.NumeroMotif,
                                    pa.NumeroRessource, pa.GenreRessource, true, false);
                    p = ANumeroAConserver;
                }
                LierAccompagnateurs(p, accompagnateurs);
                ModifierMemo(p, memo);
            } else
                p = x;
            t->LireArticle(p, pa);
        }
    });
}

void TServiceAbsenceRessource::RegrouperDeTouslesProfesseurs() {
    const std::vector<uint32_t> profs = Base()->XiProfesseur()->TousLesNumeros();
    EnConservantAmenagements([&] {
        for (uint32_t n : profs) RegrouperContinues(n, Professeur, 0);
    });
}

// ---------------------------------------------------------------------------------------------
// Cancellations

void TServiceAbsenceRessource::CreerAnnulationsDues(uint32_t AAbsence, bool AOption) {
    TInfosAbsences infos(Base(), AAbsence, false, TInfosAbsences::COptionsUsuelles);
    ComPtr<IServiceSubstitut> substitut;
    infos.ParcourirCours(
        [&](uint32_t ACours, const TInfosCoursSurAbsence& AInfos, uint32_t ANumeroAbsence) {
            if (!substitut) GetServiceDeListe(GetListeProxiesServices(), substitut);
            CreerAnnulationDuCours(*substitut, ACours, AInfos, ANumeroAbsence, AOption);
            return false;
        },
        {EnseignementNormal, EnseignementRemplacement, EnseignementAnnule, EnseignementPermanence}, 0, 0);
}

bool TServiceAbsenceRessource::CoursCouvertParAbsence(uint32_t ACours, const TypeAbsenceRessource& AAbsence,
                                                      const TypeTableauDeRessources& ACouvertes,
                                                      const TypeDomaine& ASemaine) {
    const TypeTableauDeRessources ressources =
        Base()->XiRelationCoursRessource()->RessourcesDuCoursParGenre(ACours, ASemaine);
    const bool eleves = AAbsence.GenreRessource == Classe || AAbsence.GenreRessource == PartieDivision;
    bool aucune = true;
    for (TypeGenreRessource g : {Professeur, Classe, PartieDivision}) {
        if (eleves ? g == Professeur : g != AAbsence.GenreRessource) continue;
        for (uint32_t r : ressources[g]) {
            aucune = false;
            if (!ACouvertes[g].Contains(r)) return false;
        }
    }
    return !aucune;
}

void TServiceAbsenceRessource::CreerAnnulationDuCours(IServiceSubstitut& ASubstitut, uint32_t ACours,
                                                      const TInfosCoursSurAbsence& AInfos, uint32_t AAbsence,
                                                      bool AOption) {
    TBaseXiBrv* b = Base();
    TypeCours k;
    if (!b->XiCours()->TryLireArticle(ACours, k) || k.Parente == CoursPere) return;
    TypeDomaine semaine;
    semaine.AjouterSemaine(AInfos.Semaine());
    TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
    const std::vector<uint32_t> liens = relations->NumerosRelationsDuCoursSurDomaine(ACours, semaine);
    TypeAbsenceRessource x;
    b->XiAbsenceRessource()->LireArticle(AAbsence, x);
    // The resources the absence covers, by genre: a class with its parts and their groups.
    TypeTableauDeRessources couvertes;
    b->RequetesRessource()->RessourcesLieesParGenre(x.GenreRessource, x.NumeroRessource, couvertes);

    bool annuler = AOption || (k.StatutCours != EnseignementRemplacement && k.StatutCours != EnseignementAnnule &&
                               k.StatutCours != EnseignementPermanence);
    if (!annuler && liens.size() == 1) {
        TypeRelationCoursRessource l;
        annuler = relations->TryLireArticle(liens.front(), l) && l.GenreRessource == x.GenreRessource &&
                  l.NumeroRessource == x.NumeroRessource;
    }
    if (!annuler && (x.GenreRessource == Classe || x.GenreRessource == PartieDivision))
        annuler = CoursCouvertParAbsence(ACours, x, couvertes, semaine);
    else if (!annuler && x.GenreRessource == Professeur)
        annuler = CoursCouvertParAbsence(ACours, x, couvertes, semaine) &&
                  b->RequetesSubstituts()->SubstitutInclusDansCoursNormal(ACours, semaine);
    if (annuler) {
        ASubstitut.AnnulerCours(ACours, semaine, cacAbsence, AAbsence,
                                {cCreerSubstitutsAutomatiquesSiAbsence, cForcerSemainesVerrouillees});
        return;
    }
    // The absent resources leave the course on that week; a group stays (its other pupils come).
    const uint32_t place = b->XiCours()->PlaceEffective(k);
    std::vector<std::pair<TypeGenreRessource, uint32_t>> absentes;
    for (uint32_t n : liens) {
        TypeRelationCoursRessource l;
        if (relations->TryLireArticle(n, l) && l.GenreRessource != Groupe &&
            couvertes[l.GenreRessource].Contains(l.NumeroRessource))
            absentes.emplace_back(l.GenreRessource, l.NumeroRessource);
    }
    // Each removal hands the week to the substitute it makes (the course keeps its other weeks
    // or goes): the next absent resource is taken out of that one, which still holds it.
    uint32_t courant = ACours;
    for (const auto& absente : absentes) {
        const TypeGenreRessource genre = absente.first;
        const uint32_t ressource = absente.second;
        if (!relations->RessourcesDuCoursParGenre(courant, semaine)[genre].Contains(ressource)) continue;
        uint32_t fait = 0;
        try {
            // Its own transaction: a refusal leaves nothing half-written behind.
            EnTransaction([&] {
                fait = ASubstitut.ModifierRessourceSubstitut(courant, genre, ressource, 0, 0, semaine, semaine, place,
                                                             k.Duree, true, {});
            });
        } catch (...) {
            // A course that cannot go on without the resource is cancelled instead; nothing
            // is left to take out of a cancelled course.
            ASubstitut.AnnulerCours(courant, semaine, cacAbsence, AAbsence, {cCreerSubstitutsAutomatiquesSiAbsence});
            return;
        }
        if (fait != 0) courant = fait;
    }
}

void TServiceAbsenceRessource::DesannulerCoursDeLAbsence(uint32_t AAbsence,
                                                         bool ASupprimerSubstitutsStandard) {
    TXiAnnulationCours* annulations = Base()->XiAnnulationCours();
    std::set<uint32_t> cours;
    for (uint32_t a : annulations->NumerosAnnulationsDeLAbsence(AAbsence)) {
        TypeAnnulationCours an;
        if (annulations->TryLireArticle(a, an)) cours.insert(an.NumeroCours);
    }
    if (cours.empty()) return;
    ComPtr<IServiceSubstitut> substitut;
    GetServiceDeListe(GetListeProxiesServices(), substitut);
    for (uint32_t c : cours)
        substitut->DesannulerCours(c, CDomainePlein, cacAbsence, AAbsence, ASupprimerSubstitutsStandard);
}

void TServiceAbsenceRessource::CreerLesAnnulationsCoursManquantesDues() {
    const std::vector<uint32_t> absences = Base()->XiAbsenceRessource()->TousLesNumeros();
    EnTransaction([&] {
        for (uint32_t n : absences) CreerAnnulationsDues(n, false);
    });
}

void TServiceAbsenceRessource::CreerLesAnnulationsCoursManquantesDuesDeLaRessourceDuGenre(
    uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource) {
    VerifierRessource(AGenreRessource, ANumeroRessource);
    EnTransaction([&] {
        for (uint32_t n : Base()->RequetesAbsenceRessource()->AbsencesDeLaRessource(
                 AGenreRessource, ANumeroRessource, TRequetesAbsenceRessource::arOrdreMotifDebut, 0))
            CreerAnnulationsDues(n, false);
    });
}

// ---------------------------------------------------------------------------------------------
// Deletion

void TServiceAbsenceRessource::Supprimer(uint32_t ANumeroAbsenceRessource) {
    TBaseXiBrv* b = Base();
    TXiAbsenceRessource* t = b->XiAbsenceRessource();
    TypeAbsenceRessource x;
    t->LireArticle(ANumeroAbsenceRessource, x);
    EnTransaction([&] {
        const std::vector<uint32_t> annulations =
            b->XiAnnulationCours()->NumerosAnnulationsDeLAbsence(ANumeroAbsenceRessource);
        if (!annulations.empty()) {
            ComPtr<IServiceAnnulationCoursDirect> direct;
            GetServiceDeListe(GetListeProxiesServices(), direct);
            direct->SupprimerTableau(annulations, OOT_AnnulerSiErreur);
        }
        // The teachers' absences that exist only to accompany this one go with it.
        if (EstGenreEleves(x.GenreRessource))
            if (const std::vector<uint32_t> accompagnatrices = AbsencesAccompagnatrices(ANumeroAbsenceRessource);
                !accompagnatrices.empty())
                SupprimerTableau(accompagnatrices, OOT_AnnulerSiErreur);
        SupprimerLiensAccompagnateurs(ANumeroAbsenceRessource);
        t->Supprimer(ANumeroAbsenceRessource);
        SignalerChangement();
    });
}

void TServiceAbsenceRessource::TraiterSuppression(uint32_t ANumeroAbsenceRessource,
                                                  bool ASupprimerSubstitutsStandard,
                                                  bool AGererSubstitutsLies,
                                                  bool AConserverAbsencesAccompagnateursLiees) {
    Base()->XiAbsenceRessource()->VerifierArticle(ANumeroAbsenceRessource, false);
    const TypeGenreRessource genre =
        Base()->XiAbsenceRessource()->GetArticleExistant(ANumeroAbsenceRessource)->Contenu().GenreRessource;
    EnTransaction([&] {
        DesannulerCoursDeLAbsence(ANumeroAbsenceRessource, ASupprimerSubstitutsStandard);
        if (AGererSubstitutsLies) RetirerSubstitutsLies(ANumeroAbsenceRessource);
        // Without links, no teacher's absence accompanies this one any more: they stay.
        if (AConserverAbsencesAccompagnateursLiees) {
            SupprimerLiensAccompagnateurs(ANumeroAbsenceRessource);
        } else if (EstGenreEleves(genre)) {
            // Otherwise they go with it as it goes: their courses given back with the substitutes
            // made for them, as this absence's are.
            const std::vector<uint32_t> accompagnatrices = AbsencesAccompagnatrices(ANumeroAbsenceRessource);
            if (!accompagnatrices.empty())
                TraiterSuppressionTableau(accompagnatrices, ASupprimerSubstitutsStandard,
                                          AGererSubstitutsLies, false, OOT_AnnulerSiErreur);
        }
        Supprimer(ANumeroAbsenceRessource);
    });
}

ComPtr<IResultat> TServiceAbsenceRessource::SupprimerTableau(std::span<const uint32_t> ATableauAbsences,
                                                             TypeOptionOperationTableau AOption) {
    TXiAbsenceRessource* t = Base()->XiAbsenceRessource();
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(t, true, ATableauAbsences, AOption, CT_ToutesExceptions, [&](uint32_t n) {
            if (t->Existe(n)) Supprimer(n);
        }, false);
    });
    return r;
}

ComPtr<IResultat> TServiceAbsenceRessource::TraiterSuppressionTableau(
    std::span<const uint32_t> ATableauAbsences, bool ASupprimerSubstitutsStandard, bool AGererSubstitutsLies,
    bool AConserverAbsencesAccompagnateursLiees, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiAbsenceRessource(), true, ATableauAbsences, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) {
                                TraiterSuppression(n, ASupprimerSubstitutsStandard, AGererSubstitutsLies,
                                                   AConserverAbsencesAccompagnateursLiees);
                            }, false);
    });
    return r;
}

ComPtr<IResultat> TServiceAbsenceRessource::SupprimerToutes(TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] { r = SupprimerTableau(Base()->XiAbsenceRessource()->TousLesNumeros(), AOption); });
    return r;
}

// ---------------------------------------------------------------------------------------------
// Plain writes

void TServiceAbsenceRessource::ModifierLesPlaces(uint32_t ANumeroAbsenceRessource, uint32_t APlaceDebut,
                                                 uint32_t APlaceFin) {
    TXiAbsenceRessource* t = Base()->XiAbsenceRessource();
    TypeAbsenceRessource x;
    t->LireArticle(ANumeroAbsenceRessource, x);
    // An absence ending before it starts would hold no place and hit no course, yet be kept.
    if (APlaceFin < APlaceDebut) throw EArgumentInvalide(u"Absence : fin avant le début");
    x.PlaceDebut = APlaceDebut;
    x.PlaceFin = APlaceFin;
    EnTransaction([&] {
        t->ModifierArticle(ANumeroAbsenceRessource, x);
        SignalerChangement();
    });
}

void TServiceAbsenceRessource::ModifierPlaceFin(uint32_t ANumeroAbsenceRessource, uint32_t APlaceFin) {
    TXiAbsenceRessource* t = Base()->XiAbsenceRessource();
    TypeAbsenceRessource x;
    t->LireArticle(ANumeroAbsenceRessource, x);
    if (APlaceFin < x.PlaceDebut) throw EArgumentInvalide(u"Absence : fin avant le début");
    EnConservantAmenagements([&] {
        // The courses it hits change with its end: the places it gains are first freed of the
        // resource's other absences, and its cancellations are made again over its new places.
        if (APlaceFin > x.PlaceFin) LibererPlaces(x.PlaceFin + 1, APlaceFin, x.GenreRessource, x.NumeroRessource);
        if (APlaceFin < x.PlaceFin) {
            TRequetesPlaces* places = Base()->RequetesPlaces();
            RendreCoursQuittes(ANumeroAbsenceRessource, [&](const TInfosCoursSurAbsence& AInfos) {
                return places->PlaceAnneeDeLaPlaceCours(AInfos.Place(), AInfos.Semaine()) >
                       int64_t(APlaceFin);
            });
        }
        DesannulerCoursDeLAbsence(ANumeroAbsenceRessource, false);
        x.PlaceFin = APlaceFin;
        t->ModifierArticle(ANumeroAbsenceRessource, x);
        CreerAnnulationsDues(ANumeroAbsenceRessource, false);
        SignalerChangement();
        RegrouperContinues(x.NumeroRessource, x.GenreRessource, ANumeroAbsenceRessource);
    });
}

void TServiceAbsenceRessource::RendreCoursQuittes(
    uint32_t AAbsence, const std::function<bool(const TInfosCoursSurAbsence&)>& AQuittee) {
    TBaseXiBrv* b = Base();
    // By course, the weeks on which the absence no longer hits it, and those on which it still does.
    std::map<uint32_t, TypeDomaine> quittees, gardees;
    TInfosAbsences infos(b, AAbsence, false, TInfosAbsences::COptionsUsuelles);
    infos.ParcourirCours(
        [&](uint32_t ACours, const TInfosCoursSurAbsence& AInfos, uint32_t) {
            const uint8_t w = AInfos.Semaine();
            if (w < 1 || w > 52) return false;
            (AQuittee(AInfos) ? quittees : gardees)[ACours].AjouterSemaine(w);
            return false;
        },
        TypeEnsembleStatut{EnseignementNormal}, 0, 0);
    ComPtr<IServiceSubstitut> substitut;
    for (const auto& quittee : quittees) {
        const uint32_t cours = quittee.first;
        TypeCours k;
        if (!b->XiCours()->TryLireArticle(cours, k) || k.Parente == CoursPere) continue;
        TypeDomaine semaines = quittee.second - gardees[cours];
        semaines = semaines *
                   b->XiAnnulationCours()->DomaineAnnulationDuCoursEtDeLaCause(cours, cacAbsence, AAbsence);
        if (semaines.EstVide()) continue;
        if (!substitut) GetServiceDeListe(GetListeProxiesServices(), substitut);
        substitut->DesannulerCours(cours, semaines, cacAbsence, AAbsence, true);
    }
}

void TServiceAbsenceRessource::ModifierMemo(uint32_t ANumeroAbsenceRessource, const String& AMemo) {
    TXiAbsenceRessource* t = Base()->XiAbsenceRessource();
    TypeAbsenceRessource x;
    t->LireArticle(ANumeroAbsenceRessource, x);
    x.MemoAbsence = AMemo;
    EnTransaction([&] { t->ModifierArticle(ANumeroAbsenceRessource, x); });
}

ComPtr<IResultat> TServiceAbsenceRessource::CreerSurModele(TypeAbsenceRessource& AAbsenceRessource,
                                                           uint32_t& ANumeroCree) {
    EnTransaction([&] { ANumeroCree = Base()->XiAbsenceRessource()->CreerArticle(AAbsenceRessource); });
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Holes and grid entries

void TServiceAbsenceRessource::Trouer(uint32_t ANumeroAbsenceRessource, uint32_t APlaceTlxTrouDebut,
                                      uint32_t APlaceTlxTrouFin, const TypeDomaineHebdomadaire& ADomaineTrou,
                                      bool ASupprimerSubstituts, bool ASupprimerSubstitutsStd) {
    TBaseXiBrv* b = Base();
    TXiAbsenceRessource* t = b->XiAbsenceRessource();
    TypeAbsenceRessource x;
    t->LireArticle(ANumeroAbsenceRessource, x);
    if (APlaceTlxTrouFin < APlaceTlxTrouDebut || APlaceTlxTrouFin >= b->ParametresGrille()->PlacesParSemaine())
        throw EArgumentInvalide(u"Trouer : places du trou invalides");
    TRequetesPlaces* places = b->RequetesPlaces();
    EnConservantAmenagements([&] {
        // Only the courses the hole frees lose their standard substitutes: the others are
        // cancelled again at once by the parts that remain and keep the replacements made for them.
        if (ASupprimerSubstitutsStd)
            RendreCoursQuittes(ANumeroAbsenceRessource, [&](const TInfosCoursSurAbsence& AInfos) {
                const uint8_t w = AInfos.Semaine();
                return AInfos.Place() <= APlaceTlxTrouFin &&
                       uint64_t(AInfos.Place()) + AInfos.Duree() > uint64_t(APlaceTlxTrouDebut) &&
                       ADomaineTrou.Contains(TypeIntervalleDomaineHebdomadaire(w));
            });
        DesannulerCoursDeLAbsence(ANumeroAbsenceRessource, false);
        if (ASupprimerSubstituts)
            RetirerSubstitutsSousTrou(ANumeroAbsenceRessource, APlaceTlxTrouDebut, APlaceTlxTrouFin,
                                      ADomaineTrou);
        uint32_t premiere = 0, derniere = 0, place = 0;
        places->SemaineEtPlaceDeLaPlaceAnnee(int32_t(x.PlaceDebut), premiere, place);
        places->SemaineEtPlaceDeLaPlaceAnnee(int32_t(x.PlaceFin), derniere, place);
        const uint32_t derniereDeGrille = b->ParametresGrille()->PlacesParSemaine() - 1;
        // The parts of the absence the hole leaves, in order.
        std::vector<std::pair<int32_t, int32_t>> parties;
        auto recreer = [&](int32_t ADebut, int32_t AFin) { parties.emplace_back(ADebut, AFin); };
        for (uint32_t w = premiere; w <= derniere; ++w) {
            const int32_t debut = w == premiere ? int32_t(x.PlaceDebut) : places->PlaceAnneeDeLaPlaceCours(0, w);
            const int32_t fin =
                w == derniere ? int32_t(x.PlaceFin) : places->PlaceAnneeDeLaPlaceCours(derniereDeGrille, w);
            // An absence that starts after its first week's last grid place has nothing there.
            if (fin < debut) continue;
            if (w < 1 || w > 52 || !ADomaineTrou.Contains(TypeIntervalleDomaineHebdomadaire(w))) {
                recreer(debut, fin);
                continue;
            }
            const int32_t hs = places->PlaceAnneeDeLaPlaceCours(APlaceTlxTrouDebut, w);
            const int32_t he = places->PlaceAnneeDeLaPlaceCours(APlaceTlxTrouFin, w);
            // Only working places count: a part holding none but closed or holiday places goes.
            if (debut < hs) {
                const int32_t h = places->PlaceOuvreeJusqua(hs - 1, true);
                if (h >= 0 && h >= debut) recreer(debut, std::min(h, fin));
            }
            if (he < fin) {
                const int32_t m = places->PlaceOuvreeAPartirDe(he + 1, true);
                if (m <= fin) recreer(std::max(m, debut), fin);
            }
        }
        // A pupils' absence that keeps some parts: the same hole is cut in its accompanying
        // teachers' absences, and its parts keep its teachers.
        std::vector<uint32_t> accompagnateurs;
        if (EstGenreEleves(x.GenreRessource) && !parties.empty()) {
            accompagnateurs = b->RequetesAbsenceRessource()->ProfsAccompagnateurs(ANumeroAbsenceRessource).GetItems();
            std::vector<uint32_t> profs;
            for (uint32_t y : AbsencesAccompagnatrices(ANumeroAbsenceRessource)) {
                TypeAbsenceRessource ya;
                if (!t->TryLireArticle(y, ya) || ya.PlaceDebut != x.PlaceDebut || ya.PlaceFin != x.PlaceFin) continue;
                Trouer(y, APlaceTlxTrouDebut, APlaceTlxTrouFin, ADomaineTrou, ASupprimerSubstituts,
                       ASupprimerSubstitutsStd);
                if (ya.GenreRessource == Professeur) profs.push_back(ya.NumeroRessource);
            }
            SupprimerLiensAccompagnateurs(ANumeroAbsenceRessource);
            for (uint32_t p : profs) RegrouperContinues(p, Professeur, 0);
        }
        Supprimer(ANumeroAbsenceRessource);
        for (const auto& [debut, fin] : parties) {
            const uint32_t n = CreerAbsence(uint32_t(debut), uint32_t(fin), x.NumeroMotif, x.NumeroRessource,
                                            x.GenreRessource, true, false);
            ModifierMemo(n, x.MemoAbsence);
            LierAccompagnateurs(n, accompagnateurs);
        }
        SignalerChangement();
    });
}

void TServiceAbsenceRessource::RetirerSubstitutsSousTrou(uint32_t AAbsence, uint32_t APlaceTrouDebut,
                                                         uint32_t APlaceTrouFin,
                                                         const TypeDomaineHebdomadaire& ADomaineTrou) {
    TBaseXiBrv* b = Base();
    std::vector<std::pair<uint32_t, uint8_t>> aRetirer; // substitute, week
    TInfosAbsences infos(b, AAbsence, false, TInfosAbsences::COptionsUsuelles);
    infos.ParcourirCours(
        [&](uint32_t ACours, const TInfosCoursSurAbsence& AInfos, uint32_t) {
            const uint8_t w = AInfos.Semaine();
            const bool rencontre = AInfos.Place() <= APlaceTrouFin &&
                                   uint64_t(AInfos.Place()) + AInfos.Duree() > uint64_t(APlaceTrouDebut);
            TypeCours c;
            if (!rencontre || w < 1 || w > 52 || !ADomaineTrou.Contains(TypeIntervalleDomaineHebdomadaire(w)) ||
                !b->XiCours()->TryLireArticle(ACours, c) || c.Parente == CoursPere)
                return false;
            TypeDomaine semaine;
            semaine.AjouterIntervalle(w, w);
            for (uint32_t s : b->RequetesSubstituts()->SubstitutsDuCours(ACours, semaine, 0)) aRetirer.push_back({s, w});
            return false;
        },
        TypeEnsembleStatut{EnseignementNormal}, 0, 0);
    if (aRetirer.empty()) return;
    ComPtr<IServiceSubstitut> substitut;
    GetServiceDeListe(GetListeProxiesServices(), substitut);
    for (const auto& [s, w] : aRetirer) {
        TypeDomaine semaine;
        semaine.AjouterIntervalle(w, w);
        substitut->EnleverDomaineSubstitutMemeVerrouille(s, semaine, 0);
    }
}

ComPtr<IResultat> TServiceAbsenceRessource::TrouerTableau(std::span<const uint32_t> ATableauAbsences,
                                                          uint32_t APlaceTlxTrouDebut, uint32_t APlaceTlxTrouFin,
                                                          const TypeDomaineHebdomadaire& ADomaineTrou,
                                                          bool ASupprimerSubstituts, bool ASupprimerSubstitutsStd,
                                                          TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnConservantAmenagements([&] {
        r = ExecuterTableau(Base()->XiAbsenceRessource(), false, ATableauAbsences, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) {
                                Trouer(n, APlaceTlxTrouDebut, APlaceTlxTrouFin, ADomaineTrou, ASupprimerSubstituts,
                                       ASupprimerSubstitutsStd);
                            }, false);
    });
    return r;
}

void TServiceAbsenceRessource::TraiterSaisieDeRessourceNumeroDuGenre(
    uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource, uint32_t ANumeroMotif, uint32_t APlaceTlxDebut,
    uint32_t APlaceTlxFin, const TypeDomaine& ADomaine, bool ASuppression, bool ASupprimerAccompagnateurs,
    bool AAnnulerAussiExceptionnelsSiAnnulation) {
    TBaseXiBrv* b = Base();
    VerifierRessource(AGenreRessource, ANumeroRessource);
    b->XiMotifAbsenceRessource()->VerifierArticle(ANumeroMotif, true);
    // Grid places past the week's last would fall in the next week (and a peer's huge end
    // would make the search endless).
    if (APlaceTlxFin < APlaceTlxDebut || APlaceTlxFin >= b->ParametresGrille()->PlacesParSemaine())
        throw EArgumentInvalide(u"Saisie d'absence : places invalides");
    TRequetesPlaces* places = b->RequetesPlaces();
    TXiAbsenceRessource* t = b->XiAbsenceRessource();
    const TypeDomaineHebdomadaire& semaines = ADomaine.FSemaines;
    auto dansDomaine = [&](uint32_t w) { return semaines.Contains(TypeIntervalleDomaineHebdomadaire(w)); };
    EnConservantAmenagements([&] {
        std::vector<uint32_t> touchees;
        for (uint32_t n :
             b->RequetesAbsenceRessource()->AbsencesDeLaRessource(AGenreRessource, ANumeroRessource, 0, 0)) {
            TypeAbsenceRessource a;
            if (!t->TryLireArticle(n, a)) continue;
            bool touchee = false;
            for (uint32_t w = 1; w <= 52 && !touchee; ++w) {
                if (!dansDomaine(w)) continue;
                for (uint32_t c = APlaceTlxDebut; c <= APlaceTlxFin && !touchee; ++c) {
                    const int32_t p = places->PlaceAnneeDeLaPlaceCours(c, w);
                    touchee = p >= int32_t(a.PlaceDebut) && p <= int32_t(a.PlaceFin);
                }
            }
            if (touchee) touchees.push_back(n);
        }
        if (!touchees.empty())
            TrouerTableau(touchees, APlaceTlxDebut, APlaceTlxFin, semaines, ASuppression, false, OOT_AnnulerSiErreur);
        if (!ASuppression && ANumeroMotif != 0)
            for (uint32_t w = 1; w <= 52; ++w) {
                if (!dansDomaine(w)) continue;
                const int32_t l = places->PlaceOuvreeAPartirDe(places->PlaceAnneeDeLaPlaceCours(APlaceTlxDebut, w), true);
                const int32_t m = places->PlaceOuvreeJusqua(places->PlaceAnneeDeLaPlaceCours(APlaceTlxFin, w), true);
                if (l >= 0 && m >= l)
                    CreerAbsence(uint32_t(l), uint32_t(m), ANumeroMotif, ANumeroRessource, AGenreRessource, true,
                                 AAnnulerAussiExceptionnelsSiAnnulation);
            }
        RegrouperContinues(ANumeroRessource, AGenreRessource, 0);
        // The teacher's links to pupils' absences he no longer accompanies within the entry.
        if (ASuppression && ASupprimerAccompagnateurs && AGenreRessource == Professeur) {
            std::set<uint32_t> liens;
            for (uint32_t w = 1; w <= 52; ++w) {
                if (!dansDomaine(w)) continue;
                const int32_t l = places->PlaceOuvreeAPartirDe(places->PlaceAnneeDeLaPlaceCours(APlaceTlxDebut, w), true);
                const int32_t m = places->PlaceOuvreeJusqua(places->PlaceAnneeDeLaPlaceCours(APlaceTlxFin, w), true);
                if (l < 0 || m < l) continue;
                for (uint32_t n : b->RequetesAbsenceRessource()->LiensProfAbsencesNonAccompagnees(
                         uint32_t(l), uint32_t(m), ANumeroRessource))
                    liens.insert(n);
            }
            if (!liens.empty())
                Fournisseur<IServiceRelationAbsenceRessourceProf>()->SupprimerTableau(
                    std::vector<uint32_t>(liens.begin(), liens.end()), OOT_ContinuerSiErreur);
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Accompanying teachers

void TServiceAbsenceRessource::AffecterAccompagnateursANumero(uint32_t ANumeroAbsenceRessource,
                                                              std::span<const uint32_t> AAccompagnateurs,
                                                              bool ASuppressionTotaleAnciensAccompagnateurs,
                                                              bool AAnnulerAussiExceptionnelsSiAnnulation,
                                                              TCardinalDynArray& AProfsModifies) {
    AProfsModifies.clear();
    TBaseXiBrv* b = Base();
    TXiAbsenceRessource* t = b->XiAbsenceRessource();
    TRequetesAbsenceRessource* requetes = b->RequetesAbsenceRessource();
    TRequetesPlaces* places = b->RequetesPlaces();
    EnConservantAmenagements([&] {
        if (!t->EstAbsenceDAccompagnement(ANumeroAbsenceRessource)) LeverModificationImpossible(t);
        TypeAbsenceRessource x;
        t->LireArticle(ANumeroAbsenceRessource, x);
        for (uint32_t p : AAccompagnateurs) b->XiProfesseur()->VerifierArticle(p, false);
        std::set<uint32_t> profs(AAccompagnateurs.begin(), AAccompagnateurs.end());
        const std::vector<uint32_t> demandes(profs.begin(), profs.end());
        const std::vector<uint32_t> anciennes = requetes->AbsencesAccompagnateursHorsProfs(ANumeroAbsenceRessource, demandes);
        TXiRelationAbsenceRessourceProf* liens = b->XiRelationAbsenceRessourceProf();
        ComPtr<IServiceRelationAbsenceRessourceProf> service = Fournisseur<IServiceRelationAbsenceRessourceProf>();
        for (uint32_t l : liens->NumerosRelationsDeLAbsence(ANumeroAbsenceRessource)) {
            TypeRelationAbsenceRessourceProf r;
            if (liens->TryLireArticle(l, r) && !profs.contains(r.NumeroProf)) service->Supprimer(l);
        }
        std::set<uint32_t> anciensProfs;
        for (uint32_t a : anciennes) anciensProfs.insert(t->GetArticleExistant(a)->Contenu().NumeroRessource);
        profs.insert(anciensProfs.begin(), anciensProfs.end());
        if (!anciennes.empty() && ASuppressionTotaleAnciensAccompagnateurs)
            TraiterSuppressionTableau(anciennes, true, true, false, OOT_ContinuerSiErreur);

        // The grid places the absence holds run from its first place on a working day to its last
        // one: an absence starting or ending on a closed day (a week given up to its Sunday) still
        // takes its teachers away on the working days of those weeks.
        const int64_t semaineEntiere = 7 * int64_t(b->ParametresGrille()->PlacesParJour());
        auto ouvree = [&](int64_t APlace) {
            uint32_t s = 0;
            bool o = false;
            places->PlaceCoursDeLaPlaceAnnee(int32_t(APlace), s, o);
            return o;
        };
        int64_t premiereOuvree = x.PlaceDebut, derniereOuvree = x.PlaceFin;
        for (int64_t i = 0; i < semaineEntiere && premiereOuvree <= derniereOuvree && !ouvree(premiereOuvree); ++i)
            ++premiereOuvree;
        for (int64_t i = 0; i < semaineEntiere && derniereOuvree >= premiereOuvree && !ouvree(derniereOuvree); ++i)
            --derniereOuvree;
        uint32_t premiere = 0, derniere = 0;
        bool debutOuvre = false, finOuvre = false;
        const uint32_t placeDebut = places->PlaceCoursDeLaPlaceAnnee(int32_t(premiereOuvree), premiere, debutOuvre);
        const uint32_t placeFin = places->PlaceCoursDeLaPlaceAnnee(int32_t(derniereOuvree), derniere, finOuvre);
        const uint32_t derniereDeGrille = b->ParametresGrille()->PlacesParSemaine() - 1;
        for (uint32_t w = premiere; w <= derniere && premiereOuvree <= derniereOuvree; ++w) {
            if ((w == premiere && !debutOuvre) || (w == derniere && !finOuvre)) continue;
            const uint32_t td = w == premiere ? placeDebut : 0;
            const uint32_t tf = w == derniere ? placeFin : derniereDeGrille;
            const TypeDomaine semaine = SemaineSeule(w);
            if (!ASuppressionTotaleAnciensAccompagnateurs && !anciensProfs.empty()) {
                // The old teachers' absences of the reason as they stand this week: the hole cut
                // in an earlier week gave them new numbers.
                const int64_t debut = places->PlaceAnneeDeLaPlaceCours(td, w);
                const int64_t fin = places->PlaceAnneeDeLaPlaceCours(tf, w);
                std::vector<uint32_t> aTrouer;
                for (uint32_t p : anciensProfs)
                    for (uint32_t a : t->NumerosAbsencesDeLaRessource(p, Professeur)) {
                        TypeAbsenceRessource y;
                        if (t->TryLireArticle(a, y) && y.NumeroMotif == x.NumeroMotif && int64_t(y.PlaceDebut) <= fin &&
                            int64_t(y.PlaceFin) >= debut)
                            aTrouer.push_back(a);
                    }
                if (!aTrouer.empty()) TrouerTableau(aTrouer, td, tf, semaine.FSemaines, true, false, OOT_ContinuerSiErreur);
            }
            for (uint32_t p : demandes)
                TraiterSaisieDeRessourceNumeroDuGenre(p, Professeur, x.NumeroMotif, td, tf, semaine, false, false,
                                                      AAnnulerAussiExceptionnelsSiAnnulation);
        }
        for (uint32_t p : profs) RegrouperContinues(p, Professeur, 0);
        // A teacher's absence accompanies the pupils' only when it covers it: where the pupils'
        // one begins or ends on places no course can hold (closed days, public holidays), the
        // teacher's reaches them too.
        for (uint32_t p : demandes) EtendreAuxPlacesNonOuvrees(p, x);
        LierAccompagnateurs(ANumeroAbsenceRessource, demandes);
        AProfsModifies.assign(profs.begin(), profs.end());
    });
}

void TServiceAbsenceRessource::EtendreAuxPlacesNonOuvrees(uint32_t AProfesseur, const TypeAbsenceRessource& AAbsence) {
    TXiAbsenceRessource* t = Base()->XiAbsenceRessource();
    TRequetesPlaces* places = Base()->RequetesPlaces();
    // True when no place from ADebut to AFin is a valid one, nor held by another absence of his.
    auto libreEtNonOuverte = [&](int64_t ADebut, int64_t AFin, uint32_t ASauf) {
        for (int64_t q = ADebut; q <= AFin; ++q)
            if (places->EstPlaceOuvree(int32_t(q), true)) return false;
        for (uint32_t n : t->NumerosAbsencesDeLaRessource(AProfesseur, Professeur)) {
            TypeAbsenceRessource y;
            if (n != ASauf && t->TryLireArticle(n, y) && int64_t(y.PlaceDebut) <= AFin && int64_t(y.PlaceFin) >= ADebut)
                return false;
        }
        return true;
    };
    for (uint32_t n : t->NumerosAbsencesDeLaRessource(AProfesseur, Professeur)) {
        TypeAbsenceRessource y;
        if (!t->TryLireArticle(n, y) || y.NumeroMotif != AAbsence.NumeroMotif || y.PlaceFin < AAbsence.PlaceDebut ||
            y.PlaceDebut > AAbsence.PlaceFin)
            continue;
        uint32_t debut = y.PlaceDebut, fin = y.PlaceFin;
        if (debut > AAbsence.PlaceDebut && libreEtNonOuverte(AAbsence.PlaceDebut, int64_t(debut) - 1, n))
            debut = AAbsence.PlaceDebut;
        if (fin < AAbsence.PlaceFin && libreEtNonOuverte(int64_t(fin) + 1, AAbsence.PlaceFin, n)) fin = AAbsence.PlaceFin;
        if (debut != y.PlaceDebut || fin != y.PlaceFin) ModifierLesPlaces(n, debut, fin);
    }
}

std::vector<uint32_t> TServiceAbsenceRessource::AbsencesAccompagnatrices(uint32_t AAbsence) {
    return Base()->RequetesAbsenceRessource()->AbsencesAccompagnateursHorsProfs(AAbsence, {});
}

void TServiceAbsenceRessource::SupprimerLiensAccompagnateurs(uint32_t AAbsence) {
    const std::vector<uint32_t> liens = Base()->XiRelationAbsenceRessourceProf()->NumerosRelationsDeLAbsence(AAbsence);
    if (!liens.empty()) Fournisseur<IServiceRelationAbsenceRessourceProf>()->SupprimerTableau(liens, OOT_AnnulerSiErreur);
}

void TServiceAbsenceRessource::LierAccompagnateurs(uint32_t AAbsence, std::span<const uint32_t> AProfesseurs) {
    if (AProfesseurs.empty()) return;
    TXiRelationAbsenceRessourceProf* liens = Base()->XiRelationAbsenceRessourceProf();
    ComPtr<IServiceRelationAbsenceRessourceProf> service = Fournisseur<IServiceRelationAbsenceRessourceProf>();
    for (uint32_t p : AProfesseurs) {
        if (liens->ChercherRelationAccompagnateur(AAbsence, p) != 0) continue;
        uint32_t cree = 0;
        service->Creer(AAbsence, p, cree);
    }
}

void TServiceAbsenceRessource::RetirerSubstitutsLies(uint32_t AAbsence) {
    TBaseXiBrv* b = Base();
    std::map<uint32_t, TypeDomaine> semaines; // substitute, the weeks it goes off
    TInfosAbsences infos(b, AAbsence, false, TInfosAbsences::COptionsUsuelles);
    infos.ParcourirCours(
        [&](uint32_t ACours, const TInfosCoursSurAbsence& AInfos, uint32_t) {
            const uint8_t w = AInfos.Semaine();
            TypeCours c;
            if (w < 1 || w > 52 || !b->XiCours()->TryLireArticle(ACours, c) || c.Parente == CoursPere) return false;
            for (uint32_t s : b->RequetesSubstituts()->SubstitutsDuCours(ACours, SemaineSeule(w), 0))
                semaines[s].AjouterSemaine(w);
            return false;
        },
        TypeEnsembleStatut{EnseignementNormal}, 0, 0);
    if (semaines.empty()) return;
    ComPtr<IServiceSubstitut> substitut;
    GetServiceDeListe(GetListeProxiesServices(), substitut);
    for (const auto& [s, d] : semaines) substitut->EnleverDomaineSubstitutMemeVerrouille(s, d, 0);
}

// ---------------------------------------------------------------------------------------------

void TServiceAbsenceRessource::VerifierRessource(TypeGenreRessource AGenre, uint32_t ARessource) {
    TXiClientServeur_* table =
        Base()->AssocGenre()->TableDuGenre(TypeInfo<TypeGenreRessource>(), int64_t(AGenre));
    if (!table) throw EArgumentInvalide(u"Absence : genre de ressource invalide");
    table->VerifierArticle(ARessource, false);
}

void TServiceAbsenceRessource::SignalerChangement() { SignalerChangementTlx(Base(), 1); }

void TServiceAbsenceRessource::EnConservantAmenagements(const std::function<void()>& AOperation) {
    if (FConservations > 0) {
        EnTransaction(AOperation);
        return;
    }
    TBaseXiBrv* b = Base();
    const TAmenagementsAbsences avant = ReleverAmenagements(b);
    ++FConservations;
    struct TSortie {
        uint32_t& Compte;
        ~TSortie() { --Compte; }
    } sortie{FConservations};
    EnTransaction([&] {
        AOperation();
        TXiInfosDemandeRemplacement* demandes = b->XiInfosDemandeRemplacement();
        for (const TAmenagementsAbsences::TDemande& d : avant.Demandes) {
            if (demandes->NumeroDeIdent(d.Demande.Ident) != 0) continue;
            const uint32_t semaine = d.Demande.SemaineRemplacement;
            const uint32_t annulation = AnnulationParAbsence(b, d.Cours, semaine, &d.Genre, d.Ressource);
            if (annulation == 0) continue;
            bool deja = false;
            for (uint32_t n : demandes->DemandesDeLAnnulation(annulation)) {
                const TypeInfosDemandeRemplacement& e = demandes->GetArticleExistant(n)->Contenu();
                deja = deja || (e.SemaineRemplacement == semaine && e.NumeroProfesseur == d.Demande.NumeroProfesseur);
            }
            if (deja) continue;
            ComPtr<IServiceInfosDemandeRemplacement> service;
            GetServiceInfosDemandeRemplacement(GetListeProxiesServices(), service);
            TypeInfosDemandeRemplacement copie = d.Demande;
            copie.Ident = 0;
            copie.NumeroAnnulation = annulation;
            uint32_t cree = 0;
            service->CreerSurModele(copie, cree);
        }
        TXiRelationCoursEtiquette* etiquettes = b->XiRelationCoursEtiquette();
        for (const TypeRelationCoursEtiquette& e : avant.Etiquettes) {
            if (etiquettes->NumeroDeIdent(e.Ident) != 0 || etiquettes->RelationDuCoursEnSemaine(e.NumeroCours, e.Semaine) != 0 ||
                !b->XiEtiquetteCours()->Existe(e.NumeroEtiquetteCours) ||
                AnnulationParAbsence(b, e.NumeroCours, e.Semaine, nullptr, 0) == 0)
                continue;
            ComPtr<IServiceRelationCoursEtiquette> service;
            GetServiceRelationCoursEtiquette(GetListeProxiesServices(), service);
            uint32_t cree = 0;
            service->Creer(e.NumeroCours, e.NumeroEtiquetteCours, e.Semaine, cree);
        }
    });
}

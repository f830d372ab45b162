#include "engine/constraints/ContraintesMatieres.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/ContraintesDeuxJours.h"
#include "engine/constraints/ContraintesSuccessions.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/foundations/WinProfilCalcul.h"
#include "engine/grid/MasqueCours.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "foundation/rtl/Format.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"

#include <algorithm>

TLX_CLASS_IMPL(TContraintesMatieres)
TLX_CLASS_IMPL(TContrainteCoupleMatieres)

TypeCreerFilleCoupleMatieres CreerContrainteIncompatibiliteMatiere = nullptr;
TypeCreerFilleCoupleMatieres CreerContrainteMaxHeuresMatiere = nullptr;

namespace {

const char16_t* const CLibellesGenres[CNombreGenresMatieres] = {
    u"MemeDemiJournee", u"MemeJournee",     u"DeuxJours",        u"SuccessionInterdite", u"MaxHDemiJournee",
    u"MaxHJournee",     u"OrdreHebdo",      u"SuccessionImposee", u"Rien"};

const TypeDiagnostics CIncompatibilites =
    TypeDiagnostics::Range(DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesDeuxJours);
const TypeDiagnostics CMaxHeuresQ = TypeDiagnostics::Range(DiagMaximumHoraireMatiereJourneeQ,
                                                           DiagMaximumHoraireMatiereMatinOuSoirQ);
const TypeDiagnostics CMaxHeuresAB = TypeDiagnostics::Range(DiagMaximumHoraireMatiereJourneeAB,
                                                            DiagMaximumHoraireMatiereMatinOuSoirAB);

TXiContrainteMatiereClasse& TableContraintes(TBaseXiBrv* ABase) {
    return *ABase->XiContrainteMatiereClasse();
}

bool ProfilerFilles(const TContexteContraintes* AContexte) {
    return AContexte && !AContexte->OptionsEvaluation.Contains(oeAvecPlaceUnique) && TraceCalculActive(tcProfilage);
}

// Times a child's step on its detailed profile when profiling is on.
template <class F>
void Chronometrer(TProfilCalcul* AProfil, F&& AEtape) {
    if (AProfil) AProfil->Lancer();
    AEtape();
    if (AProfil) AProfil->ClorePassage();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TContraintesMatieres

TContraintesMatieres::TContraintesMatieres(const TypeDiagnostics& ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
                                           TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

TContraintesMatieres::~TContraintesMatieres() {
    // The pairs go before the mother they point to.
    FContraintesFilles.clear();
    FReserve.clear();
}

void TContraintesMatieres::InitialiserProfil() {
    TContrainteIndirecteCours::InitialiserProfil();
    for (size_t k = 0; k < CNombreGenresMatieres; ++k) {
        if (ProfilsDetailles[k])
            ProfilsDetailles[k]->Initialiser();
        else
            ProfilsDetailles[k] = std::make_unique<TProfilCalcul>(false, String(u" filles pour ") + CLibellesGenres[k]);
    }
}

void TContraintesMatieres::TracerProfil(const String& APrefixe) {
    TContrainteIndirecteCours::TracerProfil(APrefixe);
    for (const auto& profil : ProfilsDetailles)
        if (profil && profil->Cumul() != 0) profil->TracerProfil(APrefixe + u" -> ");
}

bool TContraintesMatieres::Applicable(const TypeDomaine& ADomaine) const {
    if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
    const TContexteContraintesCours* contexte = ContexteCours();
    return contexte &&
           (contexte->RessourceAEvaluer.Genre == Classe || contexte->RessourceAEvaluer.Genre == PartieDivision);
}

void TContraintesMatieres::CollecterContraintes(uint32_t AClasse) {
    TXiContrainteMatiereClasse& table = TableContraintes(FBaseXiBrv);
    const TypeEnsembleCardinal& matieres = ContexteCours()->NumerosMatieresAEvaluer;
    FNumerosContraintes.Clear();
    for (const uint32_t m : matieres) {
        // The rows with m as first subject, one per second subject: the pair reads the others.
        TypeContrainteMatiereClasse cle{};
        cle.NumeroClasse = AClasse;
        cle.NumeroMatiere1 = m;
        auto p = table.IndexClasseMatieresGenre->ParcoursDepuisCle(cle, 2);
        uint32_t derniere = 0; // no row names the empty subject
        while (p.Suivant() && p.Article().NumeroClasse == AClasse && p.Article().NumeroMatiere1 == m) {
            const TypeContrainteMatiereClasse& r = p.Article();
            if (r.NumeroMatiere2 == derniere || r.Incompatibilite == Rien) continue;
            // Two subjects of the course make one pair, read from the lower one, except for a
            // forbidden succession, whose order matters.
            if (!matieres.Contains(r.NumeroMatiere2) || r.NumeroMatiere2 >= m || r.Incompatibilite == SuccessionInterdite) {
                FNumerosContraintes.Add(p.Numero());
                derniere = r.NumeroMatiere2;
            }
        }
        // The ordered rules with m second, whose first subject the course does not carry. One
        // pair per first subject: the pair reads every kind it carries.
        FMatieres1Prises.Clear();
        for (const TypeIncompatibiliteMatiereClasse genre : {SuccessionInterdite, OrdreHebdo, SuccessionImposee}) {
            TypeContrainteMatiereClasse cle2{};
            cle2.NumeroClasse = AClasse;
            cle2.NumeroMatiere2 = m;
            cle2.Incompatibilite = genre;
            auto q = table.IndexClasseMatiere2Genre->ParcoursDepuisCle(cle2, 3);
            while (q.Suivant() && q.Article().NumeroClasse == AClasse && q.Article().NumeroMatiere2 == m &&
                   q.Article().Incompatibilite == genre) {
                const uint32_t m1 = q.Article().NumeroMatiere1;
                if (!matieres.Contains(m1) && FMatieres1Prises.Add(m1)) FNumerosContraintes.Add(q.Numero());
            }
        }
    }
}

TContrainteCoupleMatieres* TContraintesMatieres::PaireLibre() {
    if (FNombreFilles == FReserve.size()) {
        FReserve.push_back(std::make_unique<TContrainteCoupleMatieres>(FDiagnostics, this));
        FContraintesFilles.resize(FReserve.size());
    }
    return FReserve[FNombreFilles].get();
}

void TContraintesMatieres::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    uint32_t classe = contexte.RessourceAEvaluer.Numero;
    if (contexte.RessourceAEvaluer.Genre == PartieDivision) {
        const TArticle<TypePartieDeClasse>* partie = FBaseXiBrv->XiPartieDeClasse()->GetArticle(classe, 0);
        classe = partie ? partie->Contenu().NumeroClasse : 0;
    }
    const TJeuDeContraintes* jeu = Jeu();
    FCoursPereHeterogene = Is<TJeuDeContraintesCours>(jeu) &&
                           static_cast<const TJeuDeContraintesCours*>(jeu)->EstCoursPereHeterogene(
                               contexte.CoursAEvaluer.Numero);
    TXiContrainteMatiereClasse& table = TableContraintes(FBaseXiBrv);
    table.GestionCourant()->Sauver();
    FSauvegardeCourant = true;
    FNombreFilles = 0;
    CollecterContraintes(classe);
    for (const uint32_t numero : FNumerosContraintes) {
        if (!table.GestionCourant()->Acceder(numero)) continue;
        TContrainteCoupleMatieres* paire = PaireLibre();
        paire->LireCouple();
        FContraintesFilles[FNombreFilles++] = paire;
        paire->Initialiser(AValeursPlaces, ADomaine);
    }
}

void TContraintesMatieres::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteIndirecteCours::Appliquer(AValeursPlaces, ADomaine);
    // Without a rule for the course's subjects the cousins' subjects serve nothing: reading them
    // walks the cousin's links, at a cost that grows with the base.
    if (FNombreFilles == 0) return;
    const TContexteContraintesCours& contexte = *ContexteCours();
    TXiCours* cours = FBaseXiBrv->XiCours();
    const uint32_t cousin = cours->GestionCourant()->NumeroArticleCourant();
    const TypeCours& c = cours->Courant().Contenu;
    FListeMatieres.clear();
    // A child under evaluation meets its father's other children one by one, not through the
    // father.
    TRequetesCoursDeRessource& requetes = *FBaseXiBrv->RequetesCoursDeRessource();
    const TypeRessourceContexte r = contexte.RessourceAEvaluer;
    if (c.Parente == CoursPere) {
        const uint32_t propre = c.NumeroMatiere;
        // The children through the course-link index: the query's list of children would be
        // allocated at each cousin.
        if (contexte.CoursAEvaluerPlus.Parente != CoursFils) {
            auto fils = [&](TBaseXiBrv* ABase, void*) {
                requetes.MatieresDuCours(ABase->XiCours()->GestionCourant()->NumeroArticleCourant(), r.Genre, r.Numero,
                                         false, ADomaine, FListeMatieres);
                return false;
            };
            ParcourirCoursLies(FBaseXiBrv, cousin, fils, nullptr);
        }
        FListeMatieres.push_back(propre);
    } else
        requetes.MatieresDuCours(cousin, r.Genre, r.Numero, true, ADomaine, FListeMatieres);
    FMatieresDuCousin.Clear();
    for (const uint32_t m : FListeMatieres) FMatieresDuCousin.Add(m);
    for (size_t i = 0; i < FNombreFilles; ++i) FContraintesFilles[i]->Appliquer(AValeursPlaces, ADomaine);
    FMatieresDuCousin.Clear();
}

void TContraintesMatieres::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    // The pairs go back to the pool and the table's row is put back on every way out.
    struct TFin {
        TContraintesMatieres* C;
        ~TFin() {
            C->FNombreFilles = 0;
            if (C->FSauvegardeCourant) TableContraintes(C->FBaseXiBrv).GestionCourant()->Restaurer();
            C->FSauvegardeCourant = false;
        }
    } fin{this};
    for (size_t i = 0; i < FNombreFilles; ++i) {
        TContrainteCoupleMatieres* paire = FContraintesFilles[i];
        if (TraceCalculActive(tcEvaluationContraintes))
            TracerLigneCalcul(u"(" + paire->StrPourTrace() + u" ==> Finaliser)");
        paire->Finaliser(AValeursPlaces, ADomaine);
    }
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

// ---------------------------------------------------------------------------------------------
// TContrainteCoupleMatieres

TContrainteCoupleMatieres::TContrainteCoupleMatieres(const TypeDiagnostics& ADiagnostics,
                                                     TContraintesMatieres* AContrainteMere)
    : TContrainteIndirecteCours(ADiagnostics, DiagAucun, AContrainteMere), FMere(AContrainteMere) {}

TContrainteCoupleMatieres::~TContrainteCoupleMatieres() = default;

void TContrainteCoupleMatieres::LireCouple() {
    TXiContrainteMatiereClasse& table = TableContraintes(FBaseXiBrv);
    const TypeContrainteMatiereClasse& courant = table.Courant().Contenu;
    const uint32_t classe = courant.NumeroClasse;
    // The children made by other units may have read the subjects when they were made.
    if (courant.NumeroMatiere1 != FMatiere1 || courant.NumeroMatiere2 != FMatiere2) {
        FIncompatibilite.reset();
        FMaxHeures.reset();
        FMaxHeuresJumelles.reset();
    }
    FMatiere1 = courant.NumeroMatiere1;
    FMatiere2 = courant.NumeroMatiere2;
    FSeuil.fill(0);
    FNumeroContrainte.fill(0);
    TypeContrainteMatiereClasse cle{};
    cle.NumeroClasse = classe;
    cle.NumeroMatiere1 = FMatiere1;
    cle.NumeroMatiere2 = FMatiere2;
    auto p = table.IndexClasseMatieresGenre->ParcoursDepuisCle(cle, 3);
    while (p.Suivant() && p.Article().NumeroClasse == classe && p.Article().NumeroMatiere1 == FMatiere1 &&
           p.Article().NumeroMatiere2 == FMatiere2) {
        const size_t genre = size_t(p.Article().Incompatibilite);
        if (genre >= CNombreGenresMatieres) continue;
        FSeuil[genre] = p.Article().MaxHeures;
        FNumeroContrainte[genre] = p.Numero();
    }
}

String TContrainteCoupleMatieres::StrPourTrace() const {
    auto libelle = [&](uint32_t AMatiere) -> String {
        const TArticle<TypeMatiere>* m = FBaseXiBrv->XiMatiere()->GetArticle(AMatiere, 0);
        return m ? m->Contenu().Libelle : String();
    };
    return TContrainteIndirecteCours::StrPourTrace() + u", matières " +
           Format(u"(%s, %s) = (%u, %u)", {libelle(FMatiere1), libelle(FMatiere2), FMatiere1, FMatiere2});
}

std::span<const TypePresenceMatieres> TContrainteCoupleMatieres::Presences(uint32_t ASemaine) const {
    if (ASemaine < 1 || ASemaine > 52 || FEntreesParSemaine == 0 ||
        FPresenceMatiereDansCoursAEvaluer.size() < size_t(ASemaine) * FEntreesParSemaine)
        return {};
    return {FPresenceMatiereDansCoursAEvaluer.data() + size_t(ASemaine - 1) * FEntreesParSemaine,
            FEntreesParSemaine};
}

const TypePresenceMatieres& TContrainteCoupleMatieres::PresenceSemaine(uint32_t ASemaine) const {
    static const TypePresenceMatieres CAucune;
    const std::span<const TypePresenceMatieres> entrees = Presences(ASemaine);
    return entrees.empty() ? CAucune : entrees.back();
}

TContrainteIndirecteCours* TContrainteCoupleMatieres::FilleGardee(TypeIncompatibiliteMatiereClasse AGenre) const {
    switch (AGenre) {
    case MemeDemiJournee:
    case MemeJournee: return FIncompatibilite.get();
    case DeuxJours: return FDeuxJours.get();
    case SuccessionInterdite: return FSuccession.get();
    case MaxHDemiJournee:
    case MaxHJournee: return FMaxHeures.get();
    case OrdreHebdo: return FOrdreHebdo.get();
    case SuccessionImposee: return FSuccessionImposee.get();
    default: return nullptr;
    }
}

TypeDomaine TContrainteCoupleMatieres::DomaineApplicable(const TypeDomaine& ADomaine) const {
    return ADomaine * FDomainePresenceMatiereDansCoursAEvaluer * FBaseXiBrv->ParametresAnnee()->DomaineAnnee();
}

std::span<TContrainteIndirecteCours* const> TContrainteCoupleMatieres::ContraintesFilles() const {
    return {FContraintesFilles.data() + FPremiereFille, FContraintesFilles.size() - FPremiereFille};
}

void TContrainteCoupleMatieres::CalculerPresence(const TypeDomaine& ADomaine) {
    const TContexteContraintesCours& contexte = *ContexteCours();
    const uint32_t numero = contexte.CoursAEvaluer.Numero;
    const TypeEnsembleCardinal& matieres = contexte.NumerosMatieresAEvaluer;
    if (!FMere->CoursPereHeterogene()) {
        FEntreesParSemaine = 1;
        const TypePresenceMatieres e{matieres.Contains(FMatiere1), matieres.Contains(FMatiere2), numero};
        FPresenceMatiereDansCoursAEvaluer.assign(52, e);
        FDomainePresenceMatiereDansCoursAEvaluer = ADomaine;
        return;
    }
    // A father: place by place, the child there (or the father itself).
    const uint32_t duree = contexte.CoursAEvaluer.Duree;
    FEntreesParSemaine = duree + 1;
    FPresenceMatiereDansCoursAEvaluer.assign(size_t(52) * FEntreesParSemaine, TypePresenceMatieres{});
    FDomainePresenceMatiereDansCoursAEvaluer = TypeDomaine();
    TXiCours* cours = FBaseXiBrv->XiCours();
    const TArticle<TypeCours>* pere = cours->GetArticle(numero, 0);
    const uint32_t matierePere = pere ? pere->Contenu().NumeroMatiere : 0;
    const bool pere1 = matierePere == FMatiere1, pere2 = matierePere == FMatiere2;
    const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
    for (uint64_t b = ADomaine.Semaines(); b; b &= b - 1) {
        const uint32_t w = uint32_t(std::countr_zero(b));
        if (w < 1 || w > 52) continue;
        TypePresenceMatieres* entrees = FPresenceMatiereDansCoursAEvaluer.data() + size_t(w - 1) * FEntreesParSemaine;
        TypePresenceMatieres& resume = entrees[duree];
        for (uint32_t p = 0; p < duree; ++p) {
            uint32_t c = numero;
            if (masque && p < masque->Duree()) {
                if (!masque->GetDomaine(p).Contient(w)) continue;
                const int32_t n = masque->GetNumeroCoursHebdomadaire(w, p);
                if (n > 0 && n != TMasqueCours::CPlusieursCours) c = uint32_t(n);
            }
            uint32_t matiere = matierePere;
            if (c != numero)
                if (const TArticle<TypeCours>* fils = cours->GetArticle(c, 0)) matiere = fils->Contenu().NumeroMatiere;
            TypePresenceMatieres& e = entrees[p];
            e.Matiere1 = pere1 || matiere == FMatiere1;
            e.Matiere2 = pere2 || matiere == FMatiere2;
            if (!e.Matiere1 && !e.Matiere2) continue;
            e.Cours = c;
            FDomainePresenceMatiereDansCoursAEvaluer.AjouterSemaine(w);
            resume.Matiere1 = resume.Matiere1 || e.Matiere1;
            resume.Matiere2 = resume.Matiere2 || e.Matiere2;
        }
    }
}

template <class T, class F>
TContrainteIndirecteCours* TContrainteCoupleMatieres::Fille(std::unique_ptr<TContrainteIndirecteCours>& AEmplacement,
                                                            F AFabrique) {
    if (!AEmplacement) AEmplacement.reset(AFabrique());
    return AEmplacement.get();
}

void TContrainteCoupleMatieres::CreerContraintesFilles() {
    FPremiereFille = FContraintesFilles.size();
    const TContexteContraintes* contexte = Contexte();
    const TypeDiagnostics inactifs = contexte ? contexte->DiagnosticsInactifs() : TypeDiagnostics();
    auto actif = [&](TypeDiagnostic D) { return !inactifs.Contains(D); };
    TypeIncompatibilitesMatiereClasse k;
    for (size_t g = 0; g < size_t(Rien); ++g)
        if (FNumeroContrainte[g] != 0) k.Include(TypeIncompatibiliteMatiereClasse(g));
    if (!actif(DiagMatieresIncompatiblesJournee)) k.Exclude(MemeJournee);
    if (!actif(DiagMatieresIncompatiblesDeuxJours)) k.Exclude(DeuxJours);
    if (!actif(DiagMatieresIncompatiblesMatin) && !actif(DiagMatieresIncompatiblesSoir) &&
        !actif(DiagMatieresIncompatiblesMatinOuSoir))
        k.Exclude(MemeDemiJournee);
    if (!actif(DiagSuccessionMatiere)) k.Exclude(SuccessionInterdite);
    if (!actif(DiagOrdreHebdo)) k.Exclude(OrdreHebdo);
    if (!actif(DiagEnchainementImposeJournee) && !actif(DiagEnchainementImposeDemiJournee)) k.Exclude(SuccessionImposee);
    if (!actif(DiagMaximumHoraireMatiereJourneeAB) && !actif(DiagMaximumHoraireMatiereJourneeQ)) k.Exclude(MaxHJournee);
    const TypeDiagnostics demiJournees = (CMaxHeuresAB + CMaxHeuresQ) - TypeDiagnostics{DiagMaximumHoraireMatiereJourneeAB,
                                                                                         DiagMaximumHoraireMatiereJourneeQ};
    if (demiJournees <= inactifs) k.Exclude(MaxHDemiJournee);
    if (k.Empty()) return;

    auto ajouter = [&](TContrainteIndirecteCours* AFille, TypeIncompatibiliteMatiereClasse AGenre) {
        if (!AFille) return;
        --FPremiereFille;
        FContraintesFilles[FPremiereFille] = AFille;
        FGenreDeFille[FPremiereFille] = AGenre;
    };
    if (k.Contains(MemeDemiJournee) || k.Contains(MemeJournee))
        ajouter(Fille<TContrainteIndirecteCours>(FIncompatibilite,
                                                 [&]() -> TContrainteIndirecteCours* {
                                                     return CreerContrainteIncompatibiliteMatiere
                                                                ? CreerContrainteIncompatibiliteMatiere(
                                                                      CIncompatibilites,
                                                                      DiagMatieresIncompatiblesJournee, false, this)
                                                                : nullptr;
                                                 }),
                k.Contains(MemeDemiJournee) ? MemeDemiJournee : MemeJournee);
    if (k.Contains(SuccessionInterdite))
        ajouter(Fille<TContrainteSuccessionMatieres>(FSuccession,
                                                      [&] {
                                                          return new TContrainteSuccessionMatieres(
                                                              {DiagSuccessionMatiere}, DiagSuccessionMatiere, this);
                                                      }),
                SuccessionInterdite);
    if (k.Contains(OrdreHebdo))
        ajouter(Fille<TContrainteOrdreHebdo>(
                    FOrdreHebdo, [&] { return new TContrainteOrdreHebdo({DiagOrdreHebdo}, DiagOrdreHebdo, this); }),
                OrdreHebdo);
    if (k.Contains(SuccessionImposee))
        ajouter(Fille<TContrainteSuccessionImposee>(
                    FSuccessionImposee,
                    [&] {
                        return new TContrainteSuccessionImposee(
                            {DiagEnchainementImposeJournee, DiagEnchainementImposeDemiJournee},
                            DiagEnchainementImposeJournee, this);
                    }),
                SuccessionImposee);
    if (k.Contains(DeuxJours))
        ajouter(Fille<TContrainteDeuxJoursMatiere>(FDeuxJours,
                                                    [&] {
                                                        return new TContrainteDeuxJoursMatiere(
                                                            {DiagMatieresIncompatiblesDeuxJours},
                                                            DiagMatieresIncompatiblesJournee, this);
                                                    }),
                DeuxJours);
    if (k.Contains(MaxHDemiJournee) || k.Contains(MaxHJournee)) {
        const TypeIncompatibiliteMatiereClasse genre = k.Contains(MaxHDemiJournee) ? MaxHDemiJournee : MaxHJournee;
        auto maxHeures = [&](bool AJumelles) -> TContrainteIndirecteCours* {
            return CreerContrainteMaxHeuresMatiere
                       ? CreerContrainteMaxHeuresMatiere(AJumelles ? CMaxHeuresAB : CMaxHeuresQ,
                                                         DiagMaximumHoraireMatiereJourneeAB, AJumelles, this)
                       : nullptr;
        };
        ajouter(Fille<TContrainteIndirecteCours>(FMaxHeures, [&] { return maxHeures(false); }), genre);
        ajouter(Fille<TContrainteIndirecteCours>(FMaxHeuresJumelles, [&] { return maxHeures(true); }), genre);
    }
}

TProfilCalcul* TContrainteCoupleMatieres::ProfilDeFille(size_t AIndice) const {
    return ProfilerFilles(Contexte()) ? FMere->ProfilDetaille(FGenreDeFille[AIndice]) : nullptr;
}

void TContrainteCoupleMatieres::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    CalculerPresence(ADomaine);
    CreerContraintesFilles();
    for (size_t i = FPremiereFille; i < FContraintesFilles.size(); ++i) {
        TContrainteIndirecteCours* fille = FContraintesFilles[i];
        fille->Violable().PreparerViolation(AValeursPlaces, ADomaine);
        Chronometrer(ProfilDeFille(i), [&] { fille->Initialiser(AValeursPlaces, ADomaine); });
    }
}

void TContrainteCoupleMatieres::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteIndirecteCours::Appliquer(AValeursPlaces, ADomaine);
    for (size_t i = FPremiereFille; i < FContraintesFilles.size(); ++i) {
        TContrainteIndirecteCours* fille = FContraintesFilles[i];
        fille->Violable().PreparerViolation(AValeursPlaces, ADomaine);
        Chronometrer(ProfilDeFille(i), [&] { fille->Appliquer(AValeursPlaces, ADomaine); });
    }
}

void TContrainteCoupleMatieres::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    // The children are let go and the presence cleared on every way out.
    struct TFin {
        TContrainteCoupleMatieres* C;
        ~TFin() {
            C->FPremiereFille = C->FContraintesFilles.size();
            C->FPresenceMatiereDansCoursAEvaluer.clear();
            C->FEntreesParSemaine = 0;
            C->FDomainePresenceMatiereDansCoursAEvaluer = TypeDomaine();
        }
    } fin{this};
    for (size_t i = FPremiereFille; i < FContraintesFilles.size(); ++i) {
        TContrainteIndirecteCours* fille = FContraintesFilles[i];
        fille->Violable().PreparerViolation(AValeursPlaces, ADomaine);
        if (TraceCalculActive(tcEvaluationContraintes))
            TracerLigneCalcul(u"(" + fille->StrPourTrace() + u" ==> Finaliser)");
        Chronometrer(ProfilDeFille(i), [&] { fille->Finaliser(AValeursPlaces, ADomaine); });
    }
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

void TContrainteCoupleMatieres::PlacesCoursAEvaluer(uint32_t ASemaine, const TypeDJEmpietees& AEmpietees,
                                                    uint32_t APourFils, TypeDJEmpietees& AResult) const {
    if (!FMere->CoursPereHeterogene()) {
        AResult = AEmpietees;
        return;
    }
    AResult = TypeDJEmpietees{};
    if (!FDomainePresenceMatiereDansCoursAEvaluer.Contient(ASemaine)) return;
    const std::span<const TypePresenceMatieres> entrees = Presences(ASemaine);
    const TMasqueCours* masque = ContexteCours()->CoursAEvaluerPlus.Masque;
    if (entrees.size() < 2 || !masque) return;
    const uint32_t duree = uint32_t(entrees.size() - 1);
    const int32_t da = masque->PlacesDebut().GetValeurEntiereHebdomadaire(ASemaine);
    const int32_t db = masque->PlacesFin().GetValeurEntiereHebdomadaire(ASemaine);
    if (da < 0 || db < da || uint32_t(db) >= duree) return;
    const uint32_t a = uint32_t(da), b = uint32_t(db);
    auto compte = [&](uint32_t j) {
        const TypePresenceMatieres& e = entrees[j];
        return (e.Matiere1 || e.Matiere2) && (APourFils == 0 || e.Cours == APourFils) ? 1u : 0u;
    };
    if (AEmpietees.NbPlacesMatin != 0)
        for (uint32_t j = a; j < a + AEmpietees.NbPlacesMatinPlusTrous && j < duree; ++j)
            AResult.NbPlacesMatin += compte(j);
    for (uint32_t i = 0; i < AEmpietees.NbPlacesSoirPlusTrous && i <= b; ++i) AResult.NbPlacesSoir += compte(b - i);
    if (AEmpietees.NbPlacesJournee != 0)
        for (uint32_t j = a; j <= b; ++j) AResult.NbPlacesJournee += compte(j);
    if (AEmpietees.NbPlacesJoker != 0)
        for (uint32_t j = a; j <= b; ++j) AResult.NbPlacesJoker += compte(j);
}

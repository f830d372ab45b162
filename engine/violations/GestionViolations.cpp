#include "engine/violations/GestionViolations.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "engine/constraints/Assouplissement.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "foundation/product/OptionsLibrairies.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_Violation.h"

#include <bit>
#include <utility>
#include <vector>

namespace {

// The weeks of a set, ascending, within 1 to 52.
template <class F>
void PourChaqueSemaineViolee(const TypeDomaine& ADomaine, F AFaire) {
    for (uint64_t b = (ADomaine * CMasqueDomaine).Semaines(); b; b &= b - 1) {
        const uint32_t w = uint32_t(std::countr_zero(b));
        if (w >= 1 && w <= NombreSemainesViolation) AFaire(w);
    }
}

// The resource and the resources tied to it, as the violations count them, into AFamille
// (emptied first).
void FamilleDeLaRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                          std::vector<std::pair<TypeGenreRessource, uint32_t>>& AFamille) {
    AFamille.clear();
    auto noter = [&](TBaseXiBrv*, void* AR) {
        const auto* r = static_cast<const TypeRessourceParcourue*>(AR);
        AFamille.emplace_back(r->Genre, r->Numero);
        return false;
    };
    ParcourirRessourceEtLieesNumero(ABase, AGenre, ANumero, noter, nullptr, true, true, false, false);
}

std::vector<std::pair<TypeGenreRessource, uint32_t>>
FamilleDeLaRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
    std::vector<std::pair<TypeGenreRessource, uint32_t>> famille;
    FamilleDeLaRessource(ABase, AGenre, ANumero, famille);
    return famille;
}

TypeFrequencePlace FrequenceDeLaPeriode(TypeGenrePeriode APeriode) {
    return APeriode == SemaineA ? QZ1 : APeriode == SemaineB ? QZ2 : H;
}

// Whether a relation names the course (as master or accomplice); a father stands for its
// children and their accomplices.
bool NommeCours(const TypeRelationViolationCours& ALien, uint32_t ACours, bool APere) {
    return APere ? ALien.FNumeroCoursPere == ACours || ALien.FContribution.FNumeroPereDeCompliceEsclave == ACours
                 : ALien.FNumeroCours == ACours || ALien.FContribution.FNumeroCompliceEsclave == ACours;
}

bool EstDiagnosticDeMatieres(TypeDiagnostic D) {
    return (D >= DiagSuccessionMatiere && D <= DiagMatieresIncompatiblesDeuxJours) ||
           (D >= DiagMaximumHoraireMatiereJourneeAB && D <= DiagMaximumHoraireMatiereMatinOuSoirQ) ||
           D == DiagOrdreHebdo || D == DiagEnchainementImposeJournee ||
           D == DiagEnchainementImposeDemiJournee;
}

// What the recording examines goes on the trace's test stacks while it does, so that a trace
// restricted to a course, a place, a diagnostic or a resource opens and closes with it: a course
// and its place, or a potential violation's diagnostic and resource. Nothing while tracing is off.
class TEnTestPose {
public:
    TEnTestPose(uint32_t ACours, uint32_t APlace) : FTraces(Traces()), FPotentielle(false) {
        if (!FTraces) return;
        FTraces->PushCoursEnTest(CTracesViolations, ACours);
        FTraces->PushPlaceEnTest(CTracesViolations, APlace);
    }
    explicit TEnTestPose(const TypeIdentiteViolation& AIdentite) : FTraces(Traces()), FPotentielle(true) {
        if (!FTraces) return;
        FTraces->PushDiagnosticEnTest(CTracesViolations, AIdentite.FDiagnostic);
        FTraces->PushRessourceEnTest(CTracesViolations, AIdentite.FGenreRessource, AIdentite.FNumeroRessource);
    }
    ~TEnTestPose() {
        if (!FTraces) return;
        if (FPotentielle) {
            FTraces->PopRessourceEnTest(CTracesViolations);
            FTraces->PopDiagnosticEnTest(CTracesViolations);
        } else {
            FTraces->PopPlaceEnTest(CTracesViolations);
            FTraces->PopCoursEnTest(CTracesViolations);
        }
    }
    TEnTestPose(const TEnTestPose&) = delete;
    TEnTestPose& operator=(const TEnTestPose&) = delete;

private:
    static TTracesCalculateur* Traces() { return OptionsLibrairies.trace.actif ? TracesCalculateur() : nullptr; }

    TTracesCalculateur* FTraces;
    bool FPotentielle;
};

} // namespace

const char16_t* MotDuGenreViolation(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case Professeur:
        return u"Professeur";
    case Groupe:
        return u"Groupe";
    case Classe:
        return u"Classe";
    case PartieDivision:
        return u"Partie";
    case Salle:
        return u"Salle";
    }
    return u"???";
}

TGestionViolations::TGestionViolations(bool AEstPersistant) : TPersistable(AEstPersistant) {}

TGestionViolations::~TGestionViolations() {
    FTableViolation = nullptr;
    FTableRelationViolationCours = nullptr;
}

TBaseXiBrv* TGestionViolations::Base() const {
    return BaseXiMoteur();
}

// ---------------------------------------------------------------------------------------------
// Recording

void TGestionViolations::PoserViolationsCoursCourant(const TypeDomaine& ADomaine,
                                                     TValeursPlacesAssouplies& AValeursPlaces,
                                                     TypeEnsembleCardinal& AViolations) {
    TXiCours* table = Base()->XiCours();
    const TypeCours cours = table->Courant().Contenu;
    const uint32_t n = table->GestionCourant()->NumeroArticleCourant();
    const TypeDomaine semaines = ADomaine * cours.DomaineCours;
    uint32_t place = cours.Place;
    if (cours.Parente == CoursFils) {
        TypeCours pere;
        place = table->TryLireArticle(cours.NumeroCoursPere, pere) ? pere.Place : 0;
    }
    const uint32_t placeVraie = cours.Parente == CoursFils ? place + cours.Place : cours.Place;
    const TEnTestPose enTest(n, placeVraie);
    TViolationPotentielle* v = AValeursPlaces.PremiereViolationALaPlace(place);
    if (!v) {
        if (TraceCalculActive(tcPoserViolation2))
            TracerLigneCalcul(Format(u"VPOSE COURS %u place %u dom %s (père %u place %u) SANS violations", n,
                                     placeVraie, semaines.ToString(), cours.NumeroCoursPere, place));
        return;
    }
    if (TraceCalculActive(tcPoserViolation))
        TracerLigneCalcul(Format(u"VPOSE COURS %u place %u dom %s (père %u place %u) avec violations :", n,
                                 placeVraie, semaines.ToString(), cours.NumeroCoursPere, place));
    // The grid's list at the place is walked by position: recording never touches the grid.
    for (; v; v = AValeursPlaces.ViolationSuivanteMemePlace()) {
        if (v->Domaine().EstDisjoint(semaines)) continue;
        const TEnTestPose enTestPotentielle(v->Identite());
        if (TraceCalculActive(tcPoserViolation))
            TracerLigneCalcul(
                Format(u"   POSE VIOLATION %s sur domaine %s", v->FormatViolation(), semaines.ToString()));
        if (PoserViolationPotentielle(semaines, *v, AValeursPlaces.Assouplissements()))
            AViolations.Add(FTableViolation->GestionCourant()->NumeroArticleCourant());
    }
    if (TraceCalculActive(tcPoserViolation2))
        TracerLigneCalcul(Format(u"FIN VPOSE cours %u place %u", n, placeVraie));
}

bool TGestionViolations::PoserViolationPotentielle(const TypeDomaine& ADomaine,
                                                   TViolationPotentielle& APotentielle,
                                                   TJeuDAssouplissements* AAssouplissements) {
    if (APotentielle.Identite().FPlage == pvTransitoire) return false;
    TypeInfosPoseViolation infos;
    if (!PoserViolation(ADomaine * G_DomaineSemainesRepresentatives, APotentielle, infos, AAssouplissements))
        return false;
    return ChercherViolation(APotentielle);
}

void TGestionViolations::SimulerCoursCourantPose(const TypeDomaine& ADomaine, uint32_t APlacePere,
                                                 TypeGenrePeriode AFrequencePere,
                                                 TValeursPlacesAssouplies& AValeursPlaces) {
    TXiCours* table = Base()->XiCours();
    const TypeCours cours = table->Courant().Contenu;
    const TypeDomaine semaines = ADomaine * cours.DomainePotentiel;
    if (cours.Parente == CoursPere) {
        FParamParcours.Domaine = semaines;
        FParamParcours.PlacePere = APlacePere;
        FParamParcours.FrequencePere = AFrequencePere;
        FParamParcours.ValeursPlaces = &AValeursPlaces;
        const uint32_t pere = table->GestionCourant()->NumeroArticleCourant();
        for (uint32_t fils : table->NumerosCoursFils(pere)) {
            TSauvegardeCourant garde(table);
            table->GestionCourant()->Acceder(fils);
            SimulerCoursCourantPose(semaines, APlacePere, AFrequencePere, AValeursPlaces);
        }
        return;
    }
    TypeInfosPoseViolation infos;
    infos.PereEstDepose = true;
    infos.PlaceTestee = APlacePere + (cours.Parente == CoursFils ? cours.Place : 0);
    infos.FrequenceTestee = AFrequencePere;
    // Collected first: recording does not touch the grid, but the walk position is shared.
    std::vector<TViolationPotentielle*> potentielles;
    for (TViolationPotentielle* v = AValeursPlaces.PremiereViolationALaPlace(APlacePere); v;
         v = AValeursPlaces.ViolationSuivanteMemePlace())
        if (!v->Domaine().EstDisjoint(semaines)) potentielles.push_back(v);
    for (TViolationPotentielle* v : potentielles)
        PoserViolation(semaines, *v, infos, AValeursPlaces.Assouplissements());
}

bool TGestionViolations::PoserViolation(const TypeDomaine& ADomaine, TViolationPotentielle& APotentielle,
                                        TypeInfosPoseViolation& AInfosPose,
                                        TJeuDAssouplissements* AAssouplissements) {
    if (!FTableViolation || !FTableRelationViolationCours) return false;
    TBaseXiBrv* base = Base();
    TXiCours* tableCours = base->XiCours();
    const TypeCours cours = tableCours->Courant().Contenu;
    const uint32_t n = tableCours->GestionCourant()->NumeroArticleCourant();
    const TypeDiagnostic diagnostic = APotentielle.Identite().FDiagnostic;

    const TypeGenrePeriode periode = AInfosPose.PereEstDepose ? AInfosPose.FrequenceTestee : cours.Periode;
    const TypeDomaine d = ADomaine * G_DomaineSemainesRepresentatives *
                          base->ParametresAnnee()->DomainesFrequences()[FrequenceDeLaPeriode(periode)];
    const TypeDomaine w = d * APotentielle.Domaine();
    if ((w * CMasqueDomaine).EstVide()) return false;

    TypeContributionViolation contribution{};
    uint32_t maitre = 0;
    if (!ContributionCoursCourantSurDomaine(APotentielle, AInfosPose, true, w, contribution, maitre)) {
        if (cours.Parente != CoursFils)
            TracerCalculCritique(Format(u"Cours %u non-fils n'est pas complice de sa propre violation", n),
                                 u"A ETUDIER");
        return false;
    }

    TGestionCourant<TypeViolation>& courante = FTableViolation->Courant();
    TypeDomaine ancien;
    bool existe = ChercherViolation(APotentielle);
    if (existe) {
        ancien = courante.Contenu.FDomaineViole;
        if (!AInfosPose.PereEstDepose && TraceCalculActive(tcPoserViolation2))
            TracerLigneCalcul(Format(u"... existait avant sur domaine %s", ancien.ToString()));
        // Another lunch-break window is another violation: the old one goes with its relations.
        if (courante.Contenu.FDebutDP != APotentielle.DebutDP() ||
            courante.Contenu.FDureeDP != APotentielle.DureeDP()) {
            DetruireViolationCourante(nullptr, true);
            existe = false;
        }
    }
    if (!existe) {
        ancien = CDomaineVide;
        courante.Contenu = TypeViolation{};
        courante.Contenu.FIdentite = APotentielle.Identite();
        courante.Contenu.FDebutDP = APotentielle.DebutDP();
        courante.Contenu.FDureeDP = APotentielle.DureeDP();
        courante.Contenu.FDomaineViole = w;
        ViolationCreee();
    }

    TypeViolation v = courante.Contenu;
    v.FDomaineViole = ancien + w;
    const bool recompter = !existe || !(v.FDomaineViole == ancien) || maitre != 0;
    if (recompter) {
        // Both the quantities and the accomplice units of the recounted weeks start again: every
        // accomplice is added back below.
        PourChaqueSemaineViolee(w, [&](uint32_t s) {
            v.FQuantiteHebdo[s - 1] = TypeQuantiteViolation{};
            v.FNbComplicesHebdo[s - 1] = 0;
        });
    } else if (!AInfosPose.PereEstDepose && TraceCalculActive(tcPoserViolation2)) {
        TracerLigneCalcul(u"... recalcul des complices inutile");
    }

    TSauvegardeCourant gardeCours(tableCours);
    if (maitre == 0) AjouterComplicite(diagnostic, contribution, recompter, AInfosPose.PereEstDepose, v);
    TAssouplissement* assouplissement =
        AAssouplissements ? AAssouplissements->Element(APotentielle) : nullptr;
    bool implique = maitre == 0;

    if (recompter) {
        TXiRelationCoursRessource* liens = base->XiRelationCoursRessource();
        TSauvegardeCourant gardeLiens(liens);
        for (const auto& [genre, numero] : FamilleDeLaRessource(base, APotentielle.Identite().FGenreRessource,
                                                                APotentielle.Identite().FNumeroRessource))
            for (uint32_t lien : liens->NumerosRelationsDeLaRessourceSurDomaine(genre, numero, d)) {
                TypeRelationCoursRessource r;
                TypeCours autre;
                if (!liens->TryLireArticle(lien, r) || r.NumeroCours == n ||
                    !tableCours->TryLireArticle(r.NumeroCours, autre))
                    continue;
                if (autre.Parente == CoursPere || (autre.Etat != Impose && autre.Etat != Pose)) continue;
                liens->GestionCourant()->Acceder(lien);
                tableCours->GestionCourant()->Acceder(r.NumeroCours);
                TypeInfosPoseViolation infos;
                TypeContributionViolation c{};
                uint32_t m = 0;
                if (!ContributionCoursCourantSurDomaine(APotentielle, infos, false, w * r.DomaineRelation, c,
                                                        m) ||
                    m != 0)
                    continue;
                if (c.FNumeroCompliceEsclave == n) implique = true;
                AjouterComplicite(diagnostic, c, true, false, v);
            }
    }
    tableCours->GestionCourant()->Acceder(n);

    if (!implique) {
        DetruireViolationCourante(assouplissement, true);
        return false;
    }
    courante.Contenu = v;
    ViolationModifiee();
    if (cours.Parente == CoursFils) {
        // A child's weeks within the relaxation's normal threshold are not violated.
        PourChaqueSemaineViolee(w, [&](uint32_t s) {
            if (assouplissement &&
                assouplissement
                    ->DeltaSeuilNormal(courante.Contenu.FIdentite, courante.Contenu.FQuantiteHebdo[s - 1])
                    .FRespecte)
                courante.Contenu.FDomaineViole.EnleverSemaine(s);
            else
                courante.Contenu.FDomaineViole.AjouterSemaine(s);
        });
        if ((courante.Contenu.FDomaineViole * CMasqueDomaine).EstVide()) {
            DetruireViolationCourante(assouplissement, true);
            return false;
        }
    }
    MajDomainesViolesSiCoursAbsents(assouplissement, {});
    return true;
}

bool TGestionViolations::ContributionCoursCourantSurDomaine(
    TViolationPotentielle& APotentielle, TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
    const TypeDomaine& ASemaines, TypeContributionViolation& AContribution, uint32_t& ANumeroMaitre) {
    TXiCours* table = Base()->XiCours();
    const TypeCours& cours = table->Courant().Contenu;
    if (!AInfosPose.PereEstDepose && TraceCalculActive(tcPoserViolation2))
        TracerLigneCalcul(
            Format(u"   étude complicité cousin %u", table->GestionCourant()->NumeroArticleCourant()));
    ANumeroMaitre = 0;
    const TypeDomaine w2 =
        ASemaines * (AInfosPose.PereEstDepose ? cours.DomainePotentiel : cours.DomaineCours);
    if ((w2 * CMasqueDomaine).EstVide()) return false;
    AContribution = APotentielle.ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
    AContribution.FDomaineContribue = AContribution.FDomaineContribue * w2 * CMasqueDomaine;
    return !AContribution.FDomaineContribue.EstVide();
}

void TGestionViolations::AjouterComplicite(TypeDiagnostic ADiagnostic,
                                           TypeContributionViolation& AContribution, bool ARecompter,
                                           bool AEnSimulation, TypeViolation& AViolation) {
    TXiCours* tableCours = Base()->XiCours();
    const uint32_t cours = tableCours->GestionCourant()->NumeroArticleCourant();
    const uint32_t violation = FTableViolation->GestionCourant()->NumeroArticleCourant();
    TGestionCourant<TypeRelationViolationCours>& relation = FTableRelationViolationCours->Courant();
    TypeRelationViolationCours cle{};
    cle.FNumeroViolation = violation;
    cle.FNumeroCours = cours;
    cle.FContribution.FNumeroCompliceEsclave = AContribution.FNumeroCompliceEsclave;
    const uint32_t trouvee = FTableRelationViolationCours->IndexViolationCoursComplice->Chercher(cle);
    if (trouvee != 0) {
        relation.Acceder(trouvee);
        const TypeDomaine e = relation.Contenu.FContribution.FDomaineContribue;
        if (!(AContribution.FDomaineContribue <= e)) {
            if (!ARecompter) AContribution.FDomaineContribue = AContribution.FDomaineContribue - e;
            relation.Contenu.FContribution.FDomaineContribue = e + AContribution.FDomaineContribue;
            RelationModifiee();
        } else if (!ARecompter || AContribution.FNumeroCompliceEsclave != 0) {
            return;
        }
        if (!AEnSimulation && TraceCalculActive(tcPoserViolation2))
            TracerLigneCalcul(Format(u"...(ancien domaine complice = %s)", e.ToString()));
    } else {
        TypeRelationViolationCours r{};
        r.FNumeroCours = cours;
        r.FNumeroCoursPere = tableCours->Courant().Contenu.NumeroCoursPere;
        r.FNumeroViolation = violation;
        r.FContribution = AContribution;
        r.FDomaineVioleSiCoursAbsent = CDomaineVide;
        relation.Contenu = r;
        RelationCreee();
    }
    const int32_t unites = AContribution.FNumeroCompliceEsclave != 0 ? 2 : 1;
    PourChaqueSemaineViolee(AContribution.FDomaineContribue, [&](uint32_t s) {
        AjouterQuantite(ADiagnostic, AViolation.FQuantiteHebdo[s - 1], AContribution.FQuantiteContribuee);
        AViolation.FNbComplicesHebdo[s - 1] += unites;
    });
}

bool TGestionViolations::ChercherViolation(const TViolationPotentielle& APotentielle) {
    return ChercherViolation(APotentielle.Identite());
}

bool TGestionViolations::ChercherViolation(const TypeIdentiteViolation& AIdentite) {
    if (!FTableViolation) return false;
    TypeViolation cle{};
    cle.FIdentite = AIdentite;
    const uint32_t n = FTableViolation->IndexIdentite->Chercher(cle);
    if (n == 0) return false;
    return FTableViolation->GestionCourant()->Acceder(n);
}

void TGestionViolations::DetruireViolationCourante(TAssouplissement* AAssouplissement, bool AAvecRelations) {
    TGestionCourant<TypeViolation>& courante = FTableViolation->Courant();
    if (AAssouplissement) AAssouplissement->ReviserDomaine(CDomaineVide, courante.Contenu.FDomaineViole);
    const uint32_t numero = courante.NumeroArticleCourant();
    courante.AnnulerModifications();
    ViolationDetruite();
    if (!AAvecRelations) return;
    for (uint32_t r : FTableRelationViolationCours->NumerosRelationsDeViolation(numero)) {
        FTableRelationViolationCours->GestionCourant()->Acceder(r);
        RelationDetruite();
    }
}

void TGestionViolations::MajDomainesViolesSiCoursAbsents(TAssouplissement* AAssouplissement,
                                                         const TypeEnsembleCardinal& AExclues) {
    if (TraceCalculActive(tcPoserViolation2)) TracerLigneCalcul(u"... màj domaines violés si cours absents");
    const TypeViolation v = FTableViolation->Courant().Contenu;
    const uint32_t numero = FTableViolation->GestionCourant()->NumeroArticleCourant();
    TGestionCourant<TypeRelationViolationCours>& relation = FTableRelationViolationCours->Courant();
    TSauvegardeCourant garde(FTableRelationViolationCours);
    for (uint32_t r : FTableRelationViolationCours->NumerosRelationsDeViolation(numero)) {
        if (AExclues.Contains(r)) continue;
        relation.Acceder(r);
        TypeRelationViolationCours& lien = relation.Contenu;
        lien.FDomaineVioleSiCoursAbsent = v.FDomaineViole;
        PourChaqueSemaineViolee(lien.FContribution.FDomaineContribue, [&](uint32_t s) {
            TypeQuantiteViolation reste = v.FQuantiteHebdo[s - 1];
            SoustraireQuantite(v.FIdentite.FDiagnostic, reste, lien.FContribution.FQuantiteContribuee);
            if (v.FNbComplicesHebdo[s - 1] < 3 ||
                (AAssouplissement && AAssouplissement->DeltaSeuilNormal(v.FIdentite, reste).FRespecte))
                lien.FDomaineVioleSiCoursAbsent.EnleverSemaine(s);
        });
        RelationModifiee();
    }
}

TypeDomaine TGestionViolations::DomaineVioleSansCours(uint32_t ASaufCours) {
    const TypeViolation& v = FTableViolation->Courant().Contenu;
    TypeDomaine resultat = v.FDomaineViole;
    if (ASaufCours == 0) return resultat;
    TypeCours cours;
    const bool pere = Base()->XiCours()->TryLireArticle(ASaufCours, cours) && cours.Parente == CoursPere;
    const uint32_t numero = FTableViolation->GestionCourant()->NumeroArticleCourant();
    for (uint32_t r : FTableRelationViolationCours->NumerosRelationsDeViolation(numero)) {
        TypeRelationViolationCours lien;
        if (!FTableRelationViolationCours->TryLireArticle(r, lien)) continue;
        if (NommeCours(lien, ASaufCours, pere)) resultat = resultat * lien.FDomaineVioleSiCoursAbsent;
    }
    return resultat;
}

void TGestionViolations::DetruireViolationSansRelations(uint32_t ANumeroViolation) {
    if (!FTableRelationViolationCours->NumerosRelationsDeViolation(ANumeroViolation).empty()) return;
    if (!FTableViolation->Existe(ANumeroViolation)) return;
    if (OptionsLibrairies.trace.actif)
        TracerLigneCalcul(
            Format(u"!!! subsistait une violation %u sans relations (détruite)", ANumeroViolation));
    TSauvegardeCourant garde(FTableViolation);
    FTableViolation->GestionCourant()->Acceder(ANumeroViolation);
    ViolationDetruite();
}

// ---------------------------------------------------------------------------------------------
// Questions of the relaxed grid

namespace {

// Each recorded violation of the family of (AGenre, ANumero), made current in turn; AVisiter
// answers True to stop. ABase gives the base when the walk needs it. The index answers a
// resource without rows before any resource table is walked, and a teacher, which has no tied
// resources, is never walked.
template <class B, class F>
void ParcourirViolationsFamille(B ABase, TXiViolation* ATable, TypeGenreRessource AGenre, uint32_t ANumero,
                                F AVisiter) {
    if (ATable->NombreArticles() == 0) return;
    // Over (genre, number): the rows of one resource in the index's order.
    TypeViolation cle{};
    const auto aDesViolations = [&](TypeGenreRessource AGenreLie, uint32_t ANumeroLie) {
        cle.FIdentite.FGenreRessource = AGenreLie;
        cle.FIdentite.FNumeroRessource = ANumeroLie;
        return ATable->IndexRessourceDiagnostic->Chercher(cle, 2) != 0;
    };
    // The rows of the resource aDesViolations found some of.
    const auto parcourirLignes = [&] {
        const std::vector<uint32_t> numeros = ATable->IndexRessourceDiagnostic->NumerosCorrespondants(cle, 2);
        TSauvegardeCourant garde(ATable);
        for (uint32_t n : numeros) {
            ATable->GestionCourant()->Acceder(n);
            if (AVisiter()) return true;
        }
        return false;
    };
    if (AGenre == Professeur) {
        if (aDesViolations(Professeur, ANumero) && ABase()->XiProfesseur()->Existe(ANumero))
            parcourirLignes();
        return;
    }
    for (const auto& [genre, numero] : FamilleDeLaRessource(ABase(), AGenre, ANumero))
        if (aDesViolations(genre, numero) && parcourirLignes()) return;
}

} // namespace

// Both questions read the listing of the family's rows under the identity's diagnostic.
const std::vector<TypeViolationSemblable>& TGestionViolations::Semblables(const TypeIdentiteViolation& AIdentite,
                                                                          const TypeDomaine& ADomaine,
                                                                          uint32_t ASaufCours) {
    FParamParcours.Identite = AIdentite;
    FParamParcours.Domaine = ADomaine;
    FParamParcours.SaufCours = ASaufCours;
    FSemblables.clear();
    ListerViolationsSemblables(AIdentite.FGenreRessource, AIdentite.FNumeroRessource, AIdentite.FDiagnostic,
                               ASaufCours, FSemblables);
    return FSemblables;
}

int32_t TGestionViolations::NombreDeViolationsSemblables(const TypeIdentiteViolation& AIdentite,
                                                         const TypeDomaine& ADomaine, uint32_t ASaufCours) {
    return ::NombreDeViolationsSemblables(Semblables(AIdentite, ADomaine, ASaufCours), AIdentite, ADomaine,
                                          ASaufCours);
}

bool TGestionViolations::ViolationSemblableMemesJours(const TypeIdentiteViolation& AIdentite,
                                                      const TypeDomaine& ADomaine, uint32_t ASaufCours) {
    return ::ViolationSemblableMemesJours(Semblables(AIdentite, ADomaine, ASaufCours), AIdentite, ADomaine,
                                          ASaufCours);
}

void TGestionViolations::ListerViolationsSemblables(TypeGenreRessource AGenre, uint32_t ANumero,
                                                    TypeDiagnostic ADiagnostic, uint32_t ASaufCours,
                                                    std::vector<TypeViolationSemblable>& AResultat) {
    if (!FTableViolation || FTableViolation->NombreArticles() == 0) return;
    TypeViolation cle{};
    cle.FIdentite.FDiagnostic = ADiagnostic;
    if (FTableViolation->IndexDiagnostic->Chercher(cle, 1) == 0) return;

    TBaseXiBrv* base = Base();
    // The course left out, read once: a father stands for its children and their accomplices.
    bool pere = false;
    if (ASaufCours != 0) {
        TArticle<TypeCours>* cours = nullptr;
        pere = base->XiCours()->TryGetArticle(ASaufCours, cours) && cours->Contenu().Parente == CoursPere;
    }
    // DomaineVioleSansCours of a row read in place.
    const auto sansCours = [&](uint32_t ANumeroViolation, const TypeViolation& AViolation) {
        TypeDomaine resultat = AViolation.FDomaineViole;
        if (ASaufCours == 0) return resultat;
        TypeRelationViolationCours cleLien{};
        cleLien.FNumeroViolation = ANumeroViolation;
        auto liens = FTableRelationViolationCours->IndexViolationCoursComplice->ParcoursDepuisCle(cleLien, 1);
        while (liens.Suivant()) {
            const TypeRelationViolationCours& lien = liens.Article();
            if (lien.FNumeroViolation != ANumeroViolation) break;
            if (NommeCours(lien, ASaufCours, pere)) resultat = resultat * lien.FDomaineVioleSiCoursAbsent;
        }
        return resultat;
    };
    const auto lister = [&](TypeGenreRessource AGenreLie, uint32_t ANumeroLie) {
        cle.FIdentite.FGenreRessource = AGenreLie;
        cle.FIdentite.FNumeroRessource = ANumeroLie;
        auto lignes = FTableViolation->IndexRessourceDiagnostic->ParcoursDepuisCle(cle, 3);
        while (lignes.Suivant()) {
            const TypeViolation& v = lignes.Article();
            if (v.FIdentite.FGenreRessource != AGenreLie || v.FIdentite.FNumeroRessource != ANumeroLie ||
                v.FIdentite.FDiagnostic != ADiagnostic)
                break;
            const TypeDomaine semaines = sansCours(lignes.Numero(), v);
            if (!semaines.EstVide()) AResultat.push_back({v.FIdentite, semaines});
        }
    };
    if (AGenre == Professeur) {
        if (base->XiProfesseur()->Existe(ANumero)) lister(Professeur, ANumero);
        return;
    }
    // Kept allocated from one listing to the next.
    FamilleDeLaRessource(base, AGenre, ANumero, FFamilleListee);
    for (const auto& [genre, numero] : FFamilleListee) lister(genre, numero);
}

TypeDiagnostics TGestionViolations::DiagnosticsViolesPourRessource(TypeGenreRessource AGenre,
                                                                   uint32_t ANumero,
                                                                   const TypeDomaine& ADomaine,
                                                                   uint32_t ASaufCours) {
    TypeDiagnostics resultat;
    if (!FTableViolation) return resultat;
    ParcourirViolationsFamille(
        [this] { return Base(); }, FTableViolation, AGenre, ANumero,
        [&] {
            const TypeDiagnostic d = FTableViolation->Courant().Contenu.FIdentite.FDiagnostic;
            if (!resultat.Contains(d) && !DomaineVioleSansCours(ASaufCours).EstDisjoint(ADomaine))
                resultat.Include(d);
            return false;
        });
    return resultat;
}

TypeCauseViolationForcee TGestionViolations::LaViolationCouranteEstForcee(TAssouplissement* AAssouplissement,
                                                                          const TypeDomaine& ADomaine) {
    if (!AAssouplissement) return {vfForceeParSeuil};
    TypeCauseViolationForcee causes;
    const TypeViolation v = FTableViolation->Courant().Contenu;
    const TypeDomaine d = ADomaine * v.FDomaineViole * AAssouplissement->Domaine();
    bool depasse = false;
    PourChaqueSemaineViolee(d, [&](uint32_t s) {
        if (!depasse && !AAssouplissement->DeltaSeuilPlus(v.FIdentite, v.FQuantiteHebdo[s - 1]).FRespecte)
            depasse = true;
    });
    if (depasse) causes.Include(vfForceeParSeuil);
    const int32_t nombre = NombreDeViolationsSemblables(v.FIdentite, d, 0);
    const int32_t permis =
        AAssouplissement->Actif() ? AAssouplissement->NbViolationsAutoriseesParRessource() : 0;
    if (nombre > permis) causes.Include(vfForceeParNombre);
    const uint32_t max = Base()->ParametresCalculateur()->Valeurs().MaxContraintesParRessource;
    if (max > 0 && uint32_t(DiagnosticsViolesPourRessource(v.FIdentite.FGenreRessource,
                                                           v.FIdentite.FNumeroRessource, d, 0)
                                .Count()) > max)
        causes.Include(vfForceeParNombreDiagnostics);
    return causes;
}

int32_t TGestionViolations::NombreDeViolations(TAssouplissement* AAssouplissement, bool ANbForcees) {
    if (!FTableViolation || !AAssouplissement) return 0;
    TypeViolation cle{};
    cle.FIdentite.FDiagnostic = AAssouplissement->Diagnostic();
    std::vector<uint32_t> numeros;
    FTableViolation->IndexDiagnostic->NumerosCorrespondants(cle, 0, numeros);
    TSauvegardeCourant garde(FTableViolation);
    int32_t nombre = 0;
    for (uint32_t n : numeros) {
        FTableViolation->GestionCourant()->Acceder(n);
        const TypeViolation& v = FTableViolation->Courant().Contenu;
        if (!AAssouplissement->GenresRessource().Contains(v.FIdentite.FGenreRessource) ||
            v.FDomaineViole.EstDisjoint(AAssouplissement->Domaine()))
            continue;
        if (ANbForcees && LaViolationCouranteEstForcee(AAssouplissement, CDomainePlein).Empty()) continue;
        ++nombre;
    }
    return nombre;
}

// ---------------------------------------------------------------------------------------------
// Relations of the current course

void TGestionViolations::AjouterRelationsViolationsCoursCourant(const TypeDomaine& ADomaine,
                                                                const TypeDiagnostics& ADiagnostics,
                                                                TypeEnsembleCardinal& AListeOuMaitre,
                                                                TypeEnsembleCardinal& AListeOuEsclave) {
    TXiCours* table = Base()->XiCours();
    const uint32_t n = table->GestionCourant()->NumeroArticleCourant();
    const bool pere = table->Courant().Contenu.Parente == CoursPere;
    TXiRelationViolationCours* relations = FTableRelationViolationCours;
    const auto ajouter = [&](const std::vector<uint32_t>& ANumeros, TypeEnsembleCardinal& AListe) {
        for (uint32_t r : ANumeros) {
            TypeRelationViolationCours lien;
            TypeViolation v;
            if (!relations->TryLireArticle(r, lien) ||
                !FTableViolation->TryLireArticle(lien.FNumeroViolation, v))
                continue;
            if ((lien.FContribution.FDomaineContribue * ADomaine * v.FDomaineViole).EstVide()) continue;
            if (ADiagnostics.Empty() || ADiagnostics.Contains(v.FIdentite.FDiagnostic)) AListe.Add(r);
        }
    };
    ajouter(pere ? relations->NumerosRelationsDeCoursPere(n) : relations->NumerosRelationsDeCours(n),
            AListeOuMaitre);
    ajouter(pere ? relations->NumerosRelationsDePereDeCompliceEsclave(n)
                 : relations->NumerosRelationsDeCompliceEsclave(n),
            AListeOuEsclave);
}

void TGestionViolations::ParcourirRelationsViolationsCoursCourant(const TypeProcParcoursViolations& AProc,
                                                                  const TypeDomaine& ADomaine,
                                                                  const TypeDiagnostics& ADiagnostics,
                                                                  void* AParam) {
    TypeEnsembleCardinal maitres, esclaves;
    AjouterRelationsViolationsCoursCourant(ADomaine, ADiagnostics, maitres, esclaves);
    TSauvegardeCourant gardeViolations(FTableViolation);
    TSauvegardeCourant gardeRelations(FTableRelationViolationCours);
    const auto visiter = [&](const TypeEnsembleCardinal& AListe, bool AEsclave) {
        for (uint32_t r : AListe) {
            FTableRelationViolationCours->GestionCourant()->Acceder(r);
            FTableViolation->GestionCourant()->Acceder(
                FTableRelationViolationCours->Courant().Contenu.FNumeroViolation);
            if (AProc(AEsclave, ADomaine, this, AParam)) return true;
        }
        return false;
    };
    if (!visiter(maitres, false)) visiter(esclaves, true);
}

// ---------------------------------------------------------------------------------------------
// Trace texts

String TGestionViolations::StrPointeurViolation() {
    const TypeViolation& v = FTableViolation->Courant().Contenu;
    const String matiere = EstDiagnosticDeMatieres(v.FIdentite.FDiagnostic)
                               ? Format(u"contmat %u", v.FIdentite.FNumeroContrainteMatiere)
                               : String();
    return Format(u"#%u diag %s %s %u jours %u-%u plage %s dom %s %s",
                  FTableViolation->GestionCourant()->NumeroArticleCourant(),
                  DiagnosticEnChaineCourte(v.FIdentite.FDiagnostic),
                  MotDuGenreViolation(v.FIdentite.FGenreRessource), v.FIdentite.FNumeroRessource,
                  uint32_t(v.FIdentite.FPremierJour), uint32_t(v.FIdentite.FDernierJour),
                  NomPlageViolation(v.FIdentite.FPlage), v.FDomaineViole.ToString(), matiere);
}

String TGestionViolations::StrPointeurRelationViolationCours() {
    const TypeRelationViolationCours& r = FTableRelationViolationCours->Courant().Contenu;
    const uint32_t numero = FTableRelationViolationCours->GestionCourant()->NumeroArticleCourant();
    const String esclave = r.FContribution.FNumeroCompliceEsclave
                               ? Format(u"(esclave %u) ", r.FContribution.FNumeroCompliceEsclave)
                               : String();
    const String pere =
        r.FNumeroCoursPere != r.FNumeroCours ? Format(u"(père %u) ", r.FNumeroCoursPere) : String();
    TypeViolation v;
    if (!FTableViolation->TryLireArticle(r.FNumeroViolation, v))
        return Format(u"#%u cours %u %sviolation %u déjà détruite", numero, r.FNumeroCours, esclave,
                      r.FNumeroViolation);
    return Format(u"#%u cours %u %s%sviolation %u contrib %s domcontrib %s domsiabs %s", numero,
                  r.FNumeroCours, pere, esclave, r.FNumeroViolation,
                  QuantiteEnChaine(v.FIdentite.FDiagnostic, r.FContribution.FQuantiteContribuee),
                  r.FContribution.FDomaineContribue.ToString(), r.FDomaineVioleSiCoursAbsent.ToString());
}

#include "engine/constraints/ContraintesSite.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Site.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/constraints/OutilsContraintes.h"
#include "engine/grid/MasqueCours.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_TrajetSite.h"

#include <algorithm>

TLX_CLASS_IMPL(TContrainteSite)

using outils_contraintes::PourChaqueSemaine;

namespace {

constexpr uint32_t CSiteSansFinMatin = 0xFFFFFFFF;

} // namespace

// ---------------------------------------------------------------------------------------------
// Site sets

void TypeSitesCours::Ajouter(uint32_t ASite) {
    if (ASite == 0) return;
    uint32_t* fin = Sites.data() + Nombre;
    uint32_t* position = std::lower_bound(Sites.data(), fin, ASite);
    if (position != fin && *position == ASite) return;
    if (Nombre == CCapacite) return;
    std::move_backward(position, fin, fin + 1);
    *position = ASite;
    ++Nombre;
}

void TypeSitesCours::Ajouter(const TypeSitesCours& AAutres) {
    for (uint32_t i = 0; i < AAutres.Nombre; ++i) Ajouter(AAutres.Sites[i]);
}

bool TypeSitesCours::Contient(uint32_t ASite) const {
    return std::binary_search(Sites.data(), Sites.data() + Nombre, ASite);
}

bool TypeSitesCours::IncompatibleAvec(const TypeSitesCours& AAutres) const {
    if (EstVide() || AAutres.EstVide()) return false;
    return !(Nombre == 1 && AAutres.Nombre == 1 && Sites[0] == AAutres.Sites[0]);
}

void TContrainteSite::TypeSitesParSemaines::Semaine(uint32_t ASemaine, TypeSitesCours& ASites) const {
    ASites.Vider();
    if (!DomaineLien.Contient(ASemaine)) return;
    for (const TypeSiteSemaines& s : Sites)
        if (s.Domaine.Contient(ASemaine)) ASites.Ajouter(s.Site);
}

void TContrainteSite::TypeSitesParSemaines::Toutes(const TypeDomaine& ADomaine, TypeSitesCours& ASites) const {
    const TypeDomaine semaines = ADomaine * DomaineLien;
    for (const TypeSiteSemaines& s : Sites)
        if (!(s.Domaine * semaines).EstVide()) ASites.Ajouter(s.Site);
}

// ---------------------------------------------------------------------------------------------
// TContrainteSite

TContrainteSite::~TContrainteSite() = default;

void TContrainteSite::CollecterSites(uint32_t ACours, TypeSitesParSemaines& ASites) const {
    ASites.DomaineLien.Vider();
    ASites.Sites.clear();
    const TArticle<TypeCours>* article = FBaseXiBrv->XiCours()->GetArticle(ACours, 0);
    if (!article) return;
    const TypeRessourceContexte& r = ContexteCours()->RessourceAEvaluer;
    TXiSalle* salles = FBaseXiBrv->XiSalle();
    TXiRelationSalles* groupes = FBaseXiBrv->XiRelationSalles();
    auto salle = [&](uint32_t ASalle, const TypeDomaine& ADomaine) {
        ASites.Sites.push_back({salles->GetNumeroSite(ASalle), ADomaine});
        if (const uint32_t groupe = groupes->GroupeDeLaSalle(ASalle))
            ASites.Sites.push_back({salles->GetNumeroSite(groupe), ADomaine});
    };
    ASites.Sites.push_back({article->Contenu().NumeroSite, CDomainePlein});
    TypeRelationCoursRessource cle{};
    cle.NumeroCours = ACours;
    TParcoursIndex<TypeRelationCoursRessource> p =
        FBaseXiBrv->XiRelationCoursRessource()->ParcoursLiensDuCours(cle, 1);
    while (p.Suivant() && p.Article().NumeroCours == ACours) {
        const TypeRelationCoursRessource& l = p.Article();
        if (l.GenreRessource == r.Genre && l.NumeroRessource == r.Numero)
            ASites.DomaineLien.AjouterDomaine(l.DomaineRelation);
        // A room evaluated stands for its own site; another resource takes every room's.
        if (l.GenreRessource == Salle && (r.Genre != Salle || l.NumeroRessource == r.Numero))
            salle(l.NumeroRessource, l.DomaineRelation);
    }
}

bool TContrainteSite::Applicable(const TypeDomaine& ADomaine) const {
    FTousSitesCAE.Vider();
    const TContexteContraintesCours* contexte = ContexteCours();
    if (!TContrainteIndirecteCours::Applicable(ADomaine) || !contexte) return false;
    if (FBaseXiBrv->ParametresSite()->GenreActivation() == Aucune) return false;
    const TypeGenreRessource genre = contexte->RessourceAEvaluer.Genre;
    if (genre != Professeur && genre != Classe && genre != PartieDivision) return false;
    const uint32_t numero = contexte->CoursAEvaluer.Numero;
    const auto* jeu = static_cast<const TJeuDeContraintesCours*>(Jeu());
    if (jeu && jeu->EstCoursPereHeterogene(numero)) {
        auto fils = [&](TBaseXiBrv* ABase, void*) {
            CollecterSites(ABase->XiCours()->GestionCourant()->NumeroArticleCourant(), FSitesTravail);
            FSitesTravail.Toutes(ADomaine, FTousSitesCAE);
            return false;
        };
        ParcourirCoursLies(FBaseXiBrv, numero, fils, nullptr);
    } else {
        CollecterSites(numero, FSitesTravail);
        FSitesTravail.Toutes(ADomaine, FTousSitesCAE);
    }
    return !FTousSitesCAE.EstVide();
}

void TContrainteSite::CalculerSitesDuCAE(const TypeDomaine& ADomaine) {
    const TContexteContraintesCours& contexte = *ContexteCours();
    const uint32_t duree = contexte.CoursAEvaluer.Duree;
    const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
    for (TypeSitesSemaine& s : FSitesDuCAE) s = TypeSitesSemaine();
    if (contexte.CoursAEvaluerPlus.Parente != CoursPere || !masque) {
        CollecterSites(contexte.CoursAEvaluer.Numero, FSitesTravail);
        PourChaqueSemaine(ADomaine, [&](uint32_t w) {
            TypeSitesSemaine& s = FSitesDuCAE[w - 1];
            FSitesTravail.Semaine(w, s.Debut);
            s.Fin = s.Debut;
            s.PremierRunFin = s.DernierRunFin = duree ? duree - 1 : 0;
        });
        return;
    }
    const uint32_t decalages = masque->Duree();
    FSitesDuFilsALaPlace.assign(size_t(decalages) * 52, 0);
    PourChaqueSemaine(ADomaine, [&](uint32_t w) {
        TypeSitesSemaine& s = FSitesDuCAE[w - 1];
        int32_t filsPrecedent = 0, code = 0, codePrecedent = 0, codePremierRun = 0;
        bool premier = true, premierRunOuvert = true;
        for (uint32_t i = 0; i < decalages; ++i) {
            if (!masque->GetDomaine(i).Contient(w)) continue;
            const int32_t fils = masque->GetNumeroCoursHebdomadaire(w, i);
            if (fils == 0) continue;
            const bool autreFils = fils != filsPrecedent;
            if (autreFils) {
                // The marker of several children stands for every site of the course.
                if (fils == TMasqueCours::CPlusieursCours) {
                    FSitesSemaine = FTousSitesCAE;
                } else {
                    CollecterSites(uint32_t(fils), FSitesTravail);
                    FSitesTravail.Semaine(w, FSitesSemaine);
                }
                code = FSitesSemaine.Code();
                filsPrecedent = fils;
            }
            FSitesDuFilsALaPlace[size_t(i) * 52 + (w - 1)] = code;
            if (code == 0) continue;
            if (premier) {
                premier = false;
                s.Debut = FSitesSemaine;
                codePremierRun = code;
                s.PremierRunDebut = s.PremierRunFin = s.DernierRunDebut = s.DernierRunFin = i;
            } else if (autreFils && CodesSitesDifferent(code, codePrecedent)) {
                // One child runs on one set of sites: a change happens only between children.
                ++s.ChangementsInternes;
                premierRunOuvert = false;
                s.DernierRunDebut = s.DernierRunFin = i;
            } else {
                if (premierRunOuvert && code == codePremierRun) s.PremierRunFin = i;
                s.DernierRunFin = i;
            }
            if (autreFils) s.Fin = FSitesSemaine;
            codePrecedent = code;
        }
    });
}

void TContrainteSite::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    ViderPlacesOuCousinGenantParJour();
    const size_t taille = size_t(contexte.InfoBase.PlacesParSemaine) * 52;
    if (FOccupationSites.size() != taille) {
        FOccupationSites.assign(taille, TypeOccupationSite());
        FPlacesEcrites.clear();
    }
    FSemainesCousinsDuJour.fill(TypeDomaine());
    CalculerSitesDuCAE(ADomaine);
}

uint32_t TContrainteSite::DureeTrajet(uint32_t ADe, uint32_t AVers) const {
    TypeTrajetSite cle{};
    cle.NumeroSiteA = ADe;
    cle.NumeroSiteB = AVers;
    TParcoursIndex<TypeTrajetSite> p = FBaseXiBrv->XiTrajetSite()->IndexSitesAB->ParcoursDepuisCle(cle, 2);
    if (!p.Suivant() || p.Article().NumeroSiteA != ADe || p.Article().NumeroSiteB != AVers) return CTrajetManquant;
    return FBaseXiBrv->ParametresGrille()->NombrePlacesDansDuree(p.Article().DureeTrajet);
}

uint32_t TContrainteSite::TrajetMax(const TypeSitesCours& ADe, const TypeSitesCours& AVers) const {
    uint32_t maximum = 0;
    for (uint32_t i = 0; i < ADe.Nombre; ++i)
        for (uint32_t j = 0; j < AVers.Nombre; ++j) {
            if (ADe.Sites[i] == AVers.Sites[j]) continue;
            const uint32_t t = DureeTrajet(ADe.Sites[i], AVers.Sites[j]);
            if (t == CTrajetManquant) return CTrajetManquant;
            maximum = std::max(maximum, t);
        }
    return maximum;
}

void TContrainteSite::InterdireChevauchant(TValeursPlaces& AValeursPlaces, uint32_t ASemaine, uint32_t ADebut,
                                           uint32_t AFin, TypeDiagnostic ADiagnostic, uint32_t AMaitre,
                                           uint32_t AEsclave) {
    if (AFin < ADebut) return;
    const TContexteContraintesCours& contexte = *ContexteCours();
    FViolable->PreViolation.FCoursMaitre = AMaitre;
    FViolable->PreViolation.FCoursEsclave = AEsclave;
    AValeursPlaces.Interdire(ASemaine, ADebut, AFin, contexte.CoursAEvaluer.Duree, contexte.CoursAEvaluerPlus.Masque,
                             {}, ADiagnostic, DiagnoPourRessource, true, {}, 0, 0);
}

void TContrainteSite::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainte::Appliquer(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    if (parJour == 0) return;
    TXiCours* cours = FBaseXiBrv->XiCours();
    const uint32_t cousin = cours->GestionCourant()->NumeroArticleCourant();
    const TypeCours& c = cours->Courant().Contenu;
    const uint32_t p = contexte.PlaceVraieCousin(c);
    const uint32_t jour = p / parJour;
    if (jour >= FSemainesCousinsDuJour.size() || p >= contexte.InfoBase.PlacesParSemaine ||
        !contexte.JourEstAEvaluer(jour))
        return;
    const uint32_t premiere = jour * parJour, derniere = premiere + parJour - 1;
    const uint32_t duree = c.Duree, s = p - premiere;
    PlagerViolation(premiere, derniere, pvJournee, CSiteSansFinMatin, 0);

    // In pause mode the course may meet the cousin only across an active pause.
    const TParametresSite& parametres = *FBaseXiBrv->ParametresSite();
    const bool surPauses = parametres.GenreActivation() == SurPauses;
    uint32_t avant = 0, apres = parJour - 1;
    if (surPauses) {
        uint32_t premiereApres = parJour;
        for (uint32_t k = 1; k <= 3; ++k) {
            if (!parametres.ActivationPause(k)) continue;
            const uint32_t position = parametres.PositionPause(k);
            if (position <= s) avant = std::max(avant, position);
            else if (position >= s + duree) premiereApres = std::min(premiereApres, position);
        }
        if (premiereApres < parJour) apres = premiereApres - 1;
    }

    CollecterSites(cousin, FSitesTravail);
    const uint32_t evalue = contexte.CoursAEvaluer.Numero;
    bool ecrite = false;
    PourChaqueSemaine(ADomaine, [&](uint32_t w) {
        FSitesTravail.Semaine(w, FSitesSemaine);
        const TypeSitesSemaine& cae = FSitesDuCAE[w - 1];
        TypeOccupationSite& o = Occupation(p, w);
        o.Code = FSitesSemaine.Code();
        o.IncompatibleDebut = FSitesSemaine.IncompatibleAvec(cae.Debut);
        o.IncompatibleFin = FSitesSemaine.IncompatibleAvec(cae.Fin);
        o.Duree = duree;
        ecrite = true;
        if (!FSitesSemaine.IncompatibleAvec(FTousSitesCAE) || !(o.IncompatibleDebut || o.IncompatibleFin)) return;
        if (surPauses) {
            if (premiere + avant < p)
                InterdireChevauchant(AValeursPlaces, w, premiere + avant, p - 1, DiagSitesIncompatiblesHeureTransition,
                                     evalue, cousin);
            if (premiere + apres >= p + duree)
                InterdireChevauchant(AValeursPlaces, w, p + duree, premiere + apres,
                                     DiagSitesIncompatiblesHeureTransition, cousin, evalue);
        }
        const uint32_t t1 = TrajetMax(FSitesSemaine, cae.Debut);
        const uint32_t t2 = TrajetMax(cae.Fin, FSitesSemaine);
        if (t1 != 0 && p + duree - 1 < derniere) {
            const uint32_t fin = t1 == CTrajetManquant ? derniere : std::min<uint64_t>(derniere, uint64_t(p) + duree + t1 - 1);
            InterdireChevauchant(AValeursPlaces, w, p + duree, fin, DiagSitesIncompatiblesDureeTrajet, cousin, evalue);
        }
        if (t2 != 0 && p > premiere) {
            const uint32_t debut = t2 == CTrajetManquant || p - premiere < t2 ? premiere : p - t2;
            InterdireChevauchant(AValeursPlaces, w, debut, p - 1, DiagSitesIncompatiblesDureeTrajet, evalue, cousin);
        }
    });
    if (ecrite) {
        FPlacesEcrites.push_back(p);
        FSemainesCousinsDuJour[jour].AjouterDomaine(ADomaine);
    }
}

void TContrainteSite::FinaliserJour(TValeursPlaces& AValeursPlaces, uint32_t AJour, uint32_t ASemaine, uint32_t AMax) {
    const TContexteContraintesCours& contexte = *ContexteCours();
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const uint32_t premiere = AJour * parJour, finJour = premiere + parJour;
    uint32_t n = FSitesDuCAE[ASemaine - 1].ChangementsInternes;

    // The changes the cousins of the day make among themselves.
    const TypeOccupationSite* precedent = nullptr;
    for (uint32_t p = premiere; p < finJour;) {
        const TypeOccupationSite& o = Occupation(p, ASemaine);
        if (o.Duree == 0) {
            ++p;
            continue;
        }
        if (precedent && CodesSitesDifferent(precedent->Code, o.Code)) ++n;
        precedent = &o;
        p += o.Duree;
    }

    // What the course would add in the gap before each cousin, then after the last.
    precedent = nullptr;
    uint32_t finPrecedent = premiere;
    for (uint32_t p = premiere; p < finJour;) {
        const TypeOccupationSite& o = Occupation(p, ASemaine);
        if (o.Duree == 0) {
            ++p;
            continue;
        }
        uint32_t cout = 0;
        if (p > premiere && o.IncompatibleFin && (!precedent || precedent->IncompatibleDebut))
            cout = !precedent || CodesSitesDifferent(precedent->Code, o.Code) ? 1 : 2;
        if (cout != 0 && n + cout > AMax && finPrecedent < p)
            InterdireChevauchant(AValeursPlaces, ASemaine, finPrecedent, p - 1, DiagSitesIncompatiblesNbTransitions, 0,
                                 0);
        precedent = &o;
        finPrecedent = std::min(p + o.Duree, finJour);
        p += o.Duree;
    }
    if (precedent && finPrecedent < finJour && precedent->IncompatibleDebut && n >= AMax)
        InterdireChevauchant(AValeursPlaces, ASemaine, finPrecedent, finJour - 1, DiagSitesIncompatiblesNbTransitions,
                             0, 0);
}

void TContrainteSite::Liberer() {
    for (uint32_t p : FPlacesEcrites)
        for (uint32_t w = 1; w <= 52; ++w) Occupation(p, w) = TypeOccupationSite();
    FPlacesEcrites.clear();
    FTousSitesCAE.Vider();
    std::fill(FSitesDuFilsALaPlace.begin(), FSitesDuFilsALaPlace.end(), 0);
}

void TContrainteSite::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    try {
        const TContexteContraintesCours& contexte = *ContexteCours();
        const TParametresSite& parametres = *FBaseXiBrv->ParametresSite();
        const uint32_t maximum = contexte.RessourceAEvaluer.Genre == Professeur ? parametres.MaxChangementsProfs()
                                                                                : parametres.MaxChangementsEleves();
        const uint32_t jours = std::min<uint32_t>(contexte.InfoBase.JoursParSemaine, 7);
        for (uint32_t j = 0; j < jours; ++j) {
            if (!contexte.JourEstAEvaluer(j)) continue;
            PourChaqueSemaine(ADomaine * FSemainesCousinsDuJour[j],
                              [&](uint32_t w) { FinaliserJour(AValeursPlaces, j, w, maximum); });
        }
    } catch (...) {
        Liberer();
        TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
        throw;
    }
    Liberer();
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

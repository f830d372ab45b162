#include "services/calendar/MiseAJourCoursAnnee.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/xi/TransactionBase.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "engine/client/StructuresGenerees.h"
#include "engine/constraints/AnalyseurSuperposition.h"
#include "foundation/calendar/MethodesCalendrier.h"
#include "queries/cours/RequetesCours.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/ServiceBrivel.h"
#include "services/calendar/UtilitaireAnneeScolaire.h"
#include "tables/common/ServicesBase.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

bool EstPlaceMiseAJourCours(const TypeCours& ACours) { return ACours.Etat == Impose || ACours.Etat == Pose; }

TypeDomaine FrequenceMiseAJourCours(const TypeDomainesFrequences& AFrequences, const TypeCours& ACours) {
    return AFrequences[GenrePeriodeEnFrequencePlace(ACours.Periode)];
}

// The course operations the routines need, on the base's list.
class TOperationsCoursAnnee {
public:
    explicit TOperationsCoursAnnee(TBaseXiBrv* ABase) : FBase(ABase) {
        GetServiceCoursBasNiveau(ABase->ListeServices(), FBasNiveau);
    }
    TXiCours* Table() const { return FBase->XiCours(); }

    bool Lire(uint32_t ANumero, TypeCours& ACours) const { return Table()->TryLireArticle(ANumero, ACours); }
    // Through the course service, which takes along what hangs on the course (its children,
    // links, memos, cancellations, substitutes...). False when there is no such course or the
    // deletion is refused.
    bool Supprimer(uint32_t ANumero,
                   TypeOptionsSuppressionCours AOptions = {cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture}) {
        TypeCours c;
        if (!ANumero || !Lire(ANumero, c)) return false;
        // A course that is no child and whose father names no course is its own father again,
        // so that the course service may take it off before it goes.
        TypeCours pere;
        if (c.Parente != CoursFils && c.NumeroCoursPere != ANumero && !Lire(c.NumeroCoursPere, pere)) {
            c.NumeroCoursPere = ANumero;
            EcrireDirectement(ANumero, c);
        }
        if (!FCours) GetServiceCours(FBase->ListeServices(), FCours);
        return FCours->SupprimerCours(ANumero, AOptions).Empty();
    }
    // Off the grid on every week through the course service, a father with its children, at no
    // place; the course is read back.
    void Deposer(uint32_t ANumero, TypeCours& ACours) {
        if (!FCours) GetServiceCours(FBase->ListeServices(), FCours);
        FCours->DeposerCours(ANumero, CDomainePlein, TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
        Lire(ANumero, ACours);
    }
    void EcrireDirectement(uint32_t ANumero, const TypeCours& ACours) { Table()->ModifierArticle(ANumero, ACours); }
    void ModifierRelation(uint32_t ANumero, TypeRelationCoursRessource& ARelation) {
        FBasNiveau->DoModifierRelationCoursRessource(ANumero, ARelation);
    }
    // The link's weeks through the course service, which takes an emptied link away with what
    // follows it (the father's children, its group's components). A refusal keeps the link.
    void ModifierDomaineRelation(uint32_t ANumero, const TypeRelationCoursRessource& ARelation,
                                 const TypeDomaine& ADomaine, TypeOptionsModifRessource AOptions) {
        if (!FCours) GetServiceCours(FBase->ListeServices(), FCours);
        FCours->SetDomaineRelationCoursRessource(ANumero, ADomaine.FSemaines, ARelation.GenreRessource, {}, AOptions);
    }

private:
    TBaseXiBrv* FBase;
    ComPtr<IServiceCoursBasNiveau> FBasNiveau;
    ComPtr<IServiceCours> FCours;
};

// ---- Modification of the current year ----

// Shifts one course; true when the course (or its complex course) was deleted.
bool DecalerUnCoursAnnee(TOperationsCoursAnnee& AOps, const TUtilitaireAnneeScolaire& AUtil,
                         const TypeDomainesFrequences& AFrequences, bool ASupprimerCoursDeDomaineVide, uint32_t ANumero) {
    TypeCours c;
    if (!AOps.Lire(ANumero, c)) return false;
    TypeDomaine x = c.DomainePotentiel;
    if (!AUtil.DecalerDomaineSiPossible(x, true, true)) {
        // A simple course whose father names no course is deleted itself: left as it is, it
        // would keep the old year's weeks.
        if (AOps.Supprimer(c.NumeroCoursPere)) return true;
        return c.Parente == CoursSimple && AOps.Supprimer(ANumero);
    }
    TypeDomaine y;
    if (EstPlaceMiseAJourCours(c)) {
        y = x * FrequenceMiseAJourCours(AFrequences, c);
        if (y.EstVide() && c.Parente == CoursSimple) {
            if (ASupprimerCoursDeDomaineVide) return AOps.Supprimer(ANumero);
            AOps.Deposer(ANumero, c);
            y = CDomaineVide;
        }
    }
    AUtil.DecalerDomaineSiPossible(c.DomaineAppel, false, false);
    AUtil.DecalerDomaineSiPossible(c.DomaineAppelSaisieProf, false, false);
    c.DomainePotentiel = x;
    c.DomaineCours = y;
    c.DerniereModif = Now();
    AOps.EcrireDirectement(ANumero, c);
    return false;
}

void DecalerRelationsCoursAnnee(TBaseXiBrv* ABase, TOperationsCoursAnnee& AOps, const TUtilitaireAnneeScolaire& AUtil,
                                uint32_t ACours) {
    TXiRelationCoursRessource* t = ABase->XiRelationCoursRessource();
    for (uint32_t n : t->NumerosRelationsDuCours(ACours)) {
        TypeRelationCoursRessource r;
        if (!t->TryLireArticle(n, r)) continue;
        if (!AUtil.DecalerDomaineSiPossible(r.DomaineRelation, true, true)) r.DomaineRelation = CDomaineVide;
        if (r.DomaineRelation.EstVide())
            AOps.ModifierDomaineRelation(n, r, CDomaineVide, {cSansGererComposantes});
        else
            AOps.ModifierRelation(n, r);
    }
}

// ---- Change of year ----

struct TContexteChangementAnnee {
    bool SupprimerLesCours, UniquementCoursSimples, DepositionnerLesCours, EnleverLesSalles;
    bool DepersonnaliserCoursComplexes, SupprimerLesPeriodes, SupprimerCoursDeDomaineVide;
    TypeDomaine DomaineReference1, DomaineReference2;
    int32_t NombreSemaines, AncienNombreSemaines;
    TypeDomainesFrequences DomainesFrequences;
};

TypeDomaine SemainesChangementAnnee(int32_t ADerniere) {
    TypeDomaine d;
    d.AjouterIntervalle(1, uint32_t(std::clamp(ADerniere, 0, 52)));
    return d;
}

// The year rule: cut at N, or extended to N when the domain ran to the former year's end.
TypeDomaine RegleAnneeChangement(const TContexteChangementAnnee& C, TypeDomaine X, bool ADomainePleinSiAnnee) {
    if (X == CDomainePlein) return X;
    const int32_t d = int32_t(X.DerniereSemaine());
    if (C.NombreSemaines < d)
        X = X * SemainesChangementAnnee(C.NombreSemaines);
    else if (d == C.AncienNombreSemaines)
        X.AjouterIntervalle(uint32_t(C.AncienNombreSemaines + 1), uint32_t(std::clamp(C.NombreSemaines, 0, 52)));
    if (ADomainePleinSiAnnee && X == SemainesChangementAnnee(C.NombreSemaines)) X = CDomainePlein;
    return X;
}

// The reference domain of a course when the periods are not kept; false for a course of a
// calendar past the second, which these passes leave alone.
bool DomaineReferenceChangement(TBaseXiBrv* ABase, const TContexteChangementAnnee& C, const TypeCours& ACours,
                                TypeDomaine& AReference) {
    TXiCalendrier* calendriers = ABase->XiCalendrier();
    if (!calendriers || calendriers->NombreArticles() < 2) {
        AReference = C.DomaineReference1;
        return true;
    }
    if (ACours.NumeroCalendrier == calendriers->CalendrierDeRang(1)) AReference = C.DomaineReference1;
    else if (ACours.NumeroCalendrier == calendriers->CalendrierDeRang(2)) AReference = C.DomaineReference2;
    else return false;
    return true;
}

void MettreAJourRelationChangement(TBaseXiBrv* ABase, TOperationsCoursAnnee& AOps, const TContexteChangementAnnee& C,
                                   const TypeCours& ACours, uint32_t ARelation) {
    TXiRelationCoursRessource* t = ABase->XiRelationCoursRessource();
    TypeRelationCoursRessource r;
    if (!t->TryLireArticle(ARelation, r)) return;
    if (C.EnleverLesSalles && r.GenreRessource == Salle) {
        AOps.ModifierDomaineRelation(ARelation, r, CDomaineVide, {cSansGererComposantes});
        return;
    }
    if (C.SupprimerLesPeriodes) {
        const bool rencontre = !r.DomaineRelation.EstDisjoint(C.DomaineReference1) ||
                               !r.DomaineRelation.EstDisjoint(C.DomaineReference2);
        TypeOptionsModifRessource options{cSansGererComposantes, cAussiDomaineCloture, cModificationCollective};
        if (rencontre) options.Include(cForcerDomainePlein);
        AOps.ModifierDomaineRelation(ARelation, r, rencontre ? ACours.DomainePotentiel : CDomaineVide, options);
        return;
    }
    const int32_t d = int32_t(r.DomaineRelation.DerniereSemaine());
    if (C.NombreSemaines < d) {
        r.DomaineRelation = r.DomaineRelation * SemainesChangementAnnee(C.NombreSemaines);
    } else if (d == C.AncienNombreSemaines && r.DomaineRelation != CDomainePlein) {
        r.DomaineRelation.AjouterIntervalle(uint32_t(d + 1), uint32_t(std::clamp(C.NombreSemaines, 0, 52)));
        r.DomaineRelation = r.DomaineRelation * ACours.DomainePotentiel;
    } else {
        return;
    }
    if (r.DomaineRelation == SemainesChangementAnnee(C.NombreSemaines)) r.DomaineRelation = CDomainePlein;
    AOps.ModifierRelation(ARelation, r);
}

TypeDomaine DomaineCarriChangement(const TContexteChangementAnnee& C, const TypeDomaine& ADomaine) {
    if (ADomaine == CDomainePlein) return ADomaine;
    return C.SupprimerLesPeriodes ? CDomainePlein : RegleAnneeChangement(C, ADomaine, true);
}

// A child that leaves its father to unplace.
bool FilsADeposerChangement(const TContexteChangementAnnee& C, const TypeCours& AFils) {
    if (AFils.Parente != CoursFils) return false;
    const TypeDomaine x = DomaineCarriChangement(C, AFils.DomainePotentiel);
    if (x.EstVide() || !EstPlaceMiseAJourCours(AFils)) return false;
    return (x * FrequenceMiseAJourCours(C.DomainesFrequences, AFils)).EstVide() || C.DepositionnerLesCours;
}

void MettreAJourUnCoursChangement(TBaseXiBrv* ABase, TOperationsCoursAnnee& AOps, const TContexteChangementAnnee& C,
                                  uint32_t ANumero) {
    TypeCours c;
    if (!AOps.Lire(ANumero, c)) return;
    const TypeDomaine x = DomaineCarriChangement(C, c.DomainePotentiel);
    if (x.EstVide()) return;
    if (EstPlaceMiseAJourCours(c)) {
        const TypeDomaine y = x * FrequenceMiseAJourCours(C.DomainesFrequences, c);
        if ((y.EstVide() || C.DepositionnerLesCours) && c.Parente == CoursSimple) {
            if (C.SupprimerCoursDeDomaineVide) {
                AOps.Supprimer(ANumero);
                return;
            }
            AOps.Deposer(ANumero, c);
        } else {
            c.DomaineCours = y;
        }
    }
    c.DomainePotentiel = x;
    c.DomaineAppel = CDomaineVide;
    c.DomaineAppelSaisieProf = CDomaineVide;
    AOps.EcrireDirectement(ANumero, c);
    for (uint32_t n : ABase->XiRelationCoursRessource()->NumerosRelationsDuCours(ANumero))
        MettreAJourRelationChangement(ABase, AOps, C, c, n);
}

// The groups, generated class parts and partitions that the complex courses made simple leave
// unused by any course or pupil go through their services. A deletion one of them refuses leaves
// that row: the tidy-up does not undo the change of year.
void PurgerStructuresDesCoursComplexes(TBaseXiBrv* ABase) {
    IListeServicesInvocables* liste = ABase->ListeServices();
    const auto reussi = [](const ComPtr<IResultat>& AResultat) { return !AResultat || !AResultat->EstErreur(); };
    PurgerStructuresGenereesInutilisees(
        ABase, CDomainePlein,
        {[&](std::span<const uint32_t> AGroupes) {
             ComPtr<IServiceGroupe> s;
             GetServiceDeListe(liste, s);
             return reussi(s->SupprimerTableau(AGroupes, OOT_ContinuerSiErreur));
         },
         [&](std::span<const uint32_t> AParties, bool AParEleve) {
             ComPtr<IServicePartieDeClasse> s;
             GetServiceDeListe(liste, s);
             return reussi(s->SupprimerTableau(AParties, AParEleve, OOT_ContinuerSiErreur));
         },
         [&](std::span<const uint32_t> APartitions, bool AParEleve) {
             ComPtr<IServicePartition> s;
             GetServiceDeListe(liste, s);
             return reussi(s->SupprimerTableau(APartitions, AParEleve, OOT_ContinuerSiErreur));
         }},
        true);
}

} // namespace

TUtilitaireAnneeScolaire UtilitaireModificationAnnee(TBaseXiBrv* ABase, TDateTime AAncienPremierLundi,
                                                     TDateTime AAncienneDerniereDate) {
    const TParametresAnnee* annee = ABase->ParametresAnnee();
    const auto semaine = [&](TDateTime ADate) {
        return TMethodesCalendrier::NumeroSemaine(ADate, AAncienPremierLundi, false);
    };
    return TUtilitaireAnneeScolaire(true, semaine(AAncienneDerniereDate), semaine(annee->PremiereDate()) - 1,
                                    semaine(annee->DerniereDate()));
}

void DecalerCoursSurModificationAnnee(TBaseXiBrv* ABase, bool ASupprimerCoursDeDomaineVide,
                                      TDateTime AAncienPremierLundi, TDateTime AAncienneDerniereDate) {
    const TUtilitaireAnneeScolaire u = UtilitaireModificationAnnee(ABase, AAncienPremierLundi, AAncienneDerniereDate);
    const TypeDomainesFrequences f = ABase->ParametresAnnee()->DomainesFrequences();
    TOperationsCoursAnnee ops(ABase);
    for (uint32_t n : ABase->XiCours()->TousLesNumeros()) {
        TypeCours c;
        if (!ops.Lire(n, c) || c.StatutCours != EnseignementNormal || c.Parente == CoursFils) continue;
        bool supprime = false;
        if (c.Parente == CoursPere) {
            const std::vector<uint32_t> fils = ABase->XiCours()->NumerosCoursFils(n);
            for (uint32_t nf : fils) {
                TypeCours cf;
                if (!ops.Lire(nf, cf)) continue;
                TypeDomaine x = cf.DomainePotentiel;
                u.DecalerDomaineSiPossible(x, true, true);
                if (EstPlaceMiseAJourCours(cf) && (x * FrequenceMiseAJourCours(f, cf)).EstVide()) {
                    if (ASupprimerCoursDeDomaineVide) {
                        supprime = ops.Supprimer(c.NumeroCoursPere);
                    } else {
                        ops.Deposer(n, c);
                    }
                    break;
                }
            }
            if (supprime) continue;
            for (uint32_t nf : fils) {
                if (DecalerUnCoursAnnee(ops, u, f, ASupprimerCoursDeDomaineVide, nf)) {
                    supprime = true;
                    break;
                }
                DecalerRelationsCoursAnnee(ABase, ops, u, nf);
            }
        }
        if (!supprime && !DecalerUnCoursAnnee(ops, u, f, ASupprimerCoursDeDomaineVide, n))
            DecalerRelationsCoursAnnee(ABase, ops, u, n);
    }
}

void MettreAJourCoursSurChangementAnnee(TBaseXiBrv* ABase, bool AConserverLesCours,
                                        bool AConserverUniquementCoursSimples, bool ADepositionnerLesCours,
                                        bool AEnleverLesSalles, bool ADepersonnaliserCoursComplexes,
                                        bool AConserverLesPeriodes, const TypeDomaine& ADomaineReference1,
                                        const TypeDomaine& ADomaineReference2, int32_t ANombreSemaines,
                                        int32_t AAncienNombreSemaines, const TypeDomainesFrequences& ADomainesFrequences,
                                        bool ASupprimerCoursDeDomaineVide) {
    const TContexteChangementAnnee C{!AConserverLesCours,
                                     AConserverLesCours && AConserverUniquementCoursSimples,
                                     ADepositionnerLesCours,
                                     AEnleverLesSalles,
                                     ADepersonnaliserCoursComplexes,
                                     !AConserverLesPeriodes,
                                     ASupprimerCoursDeDomaineVide,
                                     ADomaineReference1,
                                     ADomaineReference2,
                                     ANombreSemaines,
                                     AAncienNombreSemaines,
                                     ADomainesFrequences};
    TOperationsCoursAnnee ops(ABase);
    TXiCours* cours = ABase->XiCours();
    const auto aTraiter = [&](uint32_t n, TypeCours& c) {
        return ops.Lire(n, c) && c.StatutCours == EnseignementNormal && c.Parente != CoursFils;
    };

    // Pass 1: courses to delete, relations fitted to the reference weeks.
    for (uint32_t n : cours->TousLesNumeros()) {
        TypeCours c;
        if (!aTraiter(n, c)) continue;
        bool supprimer = C.SupprimerLesCours || (C.UniquementCoursSimples && c.Parente == CoursPere);
        TypeDomaine reference;
        if (C.SupprimerLesPeriodes) {
            if (!DomaineReferenceChangement(ABase, C, c, reference)) continue;
            supprimer = supprimer || c.DomainePotentiel.EstDisjoint(reference);
        } else {
            supprimer = supprimer || c.DomainePotentiel.EstDisjoint(SemainesChangementAnnee(C.NombreSemaines));
        }
        if (supprimer) {
            ops.Supprimer(n, {cAutoriserSuppressionVerrouilles});
            continue;
        }
        if (!C.SupprimerLesPeriodes) continue;
        std::vector<uint32_t> porteurs = cours->NumerosCoursFils(n);
        porteurs.push_back(n);
        for (uint32_t p : porteurs)
            for (uint32_t nr : ABase->XiRelationCoursRessource()->NumerosRelationsDuCours(p)) {
                TypeRelationCoursRessource r;
                if (!ABase->XiRelationCoursRessource()->TryLireArticle(nr, r)) continue;
                if (r.DomaineRelation == CDomainePlein || r.DomaineRelation == c.DomainePotentiel ||
                    r.DomaineRelation == reference)
                    continue;
                ops.ModifierDomaineRelation(nr, r, r.DomaineRelation * reference,
                                            {cSansGererComposantes, cAussiDomaineCloture, cModificationCollective});
            }
    }

    // Pass 2: the cancellations of the marks product.
    if (TXiAnnulationCours* annulations = ABase->XiAnnulationCours()) {
        ComPtr<IServiceAnnulationCours> regles;
        ComPtr<IServiceAnnulationCoursDirect> direct;
        for (uint32_t n : annulations->TousLesNumeros()) {
            TypeAnnulationCours a;
            TypeCours c;
            if (!annulations->TryLireArticle(n, a) || a.GenreCauseAnnulation != cacVarenta || !ops.Lire(a.NumeroCours, c))
                continue;
            TypeDomaine d = a.DomaineAnnulation;
            if (C.SupprimerLesPeriodes) {
                TypeDomaine reference;
                if (!DomaineReferenceChangement(ABase, C, c, reference)) continue;
                d = d * reference;
            } else {
                d = RegleAnneeChangement(C, d, false);
            }
            if (!d.EstVide()) {
                if (!regles) GetServiceAnnulationCours(ABase->ListeServices(), regles);
                regles->SetDomaineSpecialeVarenta(a.NumeroCours, d);
            } else {
                if (!direct) GetServiceDeListe(ABase->ListeServices(), direct);
                direct->Supprimer(n);
            }
        }
    }

    // Pass 3: the weeks of every course and of its relations. Fathers are first made simple
    // when asked, so that the courses they leave are carried like every other.
    ComPtr<IServiceCours> api;
    const auto API = [&] {
        if (!api) GetServiceCours(ABase->ListeServices(), api);
        return api.get();
    };
    if (C.DepersonnaliserCoursComplexes) {
        bool simplifies = false;
        for (uint32_t n : cours->TousLesNumeros()) {
            TypeCours c;
            if (aTraiter(n, c) && c.Parente == CoursPere) {
                API()->CoursPereEnSimple(n, false);
                simplifies = true;
            }
        }
        if (simplifies) PurgerStructuresDesCoursComplexes(ABase);
    }
    const bool replacer =
        C.SupprimerLesPeriodes && ABase->XiCalendrier() && ABase->XiCalendrier()->NombreArticles() > 1;
    for (uint32_t n : cours->TousLesNumeros()) {
        TypeCours c;
        if (!aTraiter(n, c)) continue;
        // Where the course stood, to place it back once its weeks are those of its calendar.
        const TypeEtatCours etat = c.Etat;
        const uint32_t place = c.Place;
        const TypeGenrePeriode periode = c.Periode;
        bool filsADeposer = false;
        if (c.Parente == CoursPere)
            for (uint32_t nf : cours->NumerosCoursFils(n)) {
                TypeCours cf;
                if (ops.Lire(nf, cf) && FilsADeposerChangement(C, cf)) {
                    filsADeposer = true;
                    break;
                }
            }
        if (replacer) {
            ops.Deposer(n, c);
        } else if (filsADeposer) {
            if (C.SupprimerCoursDeDomaineVide) {
                ops.Supprimer(c.NumeroCoursPere);
                continue;
            }
            ops.Deposer(n, c);
        }
        if (c.Parente == CoursPere)
            for (uint32_t nf : cours->NumerosCoursFils(n)) MettreAJourUnCoursChangement(ABase, ops, C, nf);
        MettreAJourUnCoursChangement(ABase, ops, C, n);
        if (!replacer || C.DepositionnerLesCours || (etat != Impose && etat != Pose) || !ops.Lire(n, c))
            continue;
        const TypeDomaine semaines = c.DomainePotentiel * C.DomainesFrequences[GenrePeriodeEnFrequencePlace(periode)];
        if (semaines.EstVide()) continue;
        TAnalyseurSuperposition analyseur(ABase, cAnalyseNormauxTlxAnnuel, cAnnulationsModeNormal);
        if (analyseur.GenantsExistent(n, InitPlaceEtDuree(place, c.Duree, periode, semaines),
                                      {rasGenantsCollectifs, rasGenantsSimples}))
            continue;
        TypeResultatPlacement resultat;
        API()->Placer(n, place, periode, c.Duree, c.DomainePotentiel,
                      TypeOptionsPlacementCours{cReorganiserSiFilsVolatiles}, resultat);
        if (etat == Impose) API()->ModifierVerrouCours(n, VerrouilleMemePlace);
    }
    // A memo lies within its course's weeks: an unplaced course keeps none, a course left on
    // fewer weeks the memos' weeks it still has (the shift of the year carried them earlier).
    // A memo left on the very weeks of another memo of its course (one memo for some weeks, one
    // for a week among them) joins its text to that one's: a course has one memo for given weeks.
    if (TXiMemoCours* memos = ABase->XiMemoCours())
        for (uint32_t n : memos->TousLesNumeros()) {
            TypeMemoCours m;
            TypeCours c;
            if (!memos->TryLireArticle(n, m) || !ops.Lire(m.NumeroCours, c)) continue;
            const TypeDomaine d = m.Domaine * c.DomaineCours;
            if (d == m.Domaine) continue;
            if (d.EstVide()) {
                memos->Supprimer(n);
                continue;
            }
            uint32_t meme = 0;
            TypeMemoCours autre;
            for (uint32_t x : memos->MemosDeCours(m.NumeroCours))
                if (x != n && memos->TryLireArticle(x, autre) && autre.Domaine == d) {
                    meme = x;
                    break;
                }
            if (meme != 0) {
                if (autre.Libelle != m.Libelle) {
                    autre.Libelle = autre.Libelle.empty() ? m.Libelle
                                    : m.Libelle.empty()   ? autre.Libelle
                                                          : autre.Libelle + u"\r\n" + m.Libelle;
                    memos->ModifierArticle(meme, autre);
                }
                memos->Supprimer(n);
            } else {
                m.Domaine = d;
                memos->ModifierArticle(n, m);
            }
        }
}

void DecalerSubstitutionsEtAnnulations(TBaseXiBrv* ABase, bool AChangementAnnee, TDateTime AAncienPremierLundi,
                                       TDateTime AAncienneDerniereDate) {
    const TUtilitaireAnneeScolaire u = UtilitaireModificationAnnee(ABase, AAncienPremierLundi, AAncienneDerniereDate);
    TOperationsCoursAnnee ops(ABase);
    ComPtr<IServiceParametresConfiguration> configuration = GetServiceParametresConfiguration(ABase->ListeServices());
    TypeDomaine verrouillees = ABase->ParametresConfiguration()->Valeurs().VerrouSemaines.FDomaineVerrouillage;
    if (!u.DecalerDomaineSiPossible(verrouillees, true, true)) verrouillees = CDomaineVide;
    configuration->ModifierDomaineVerrouillageSemaines(CDomaineVide);

    const auto domaineCours = [&](uint32_t ACours) {
        TypeCours c;
        return ops.Lire(ACours, c) ? c.DomaineCours : CDomaineVide;
    };

    // Substitutions.
    if (TXiRelationCoursSubstitut* substitutions = ABase->XiRelationCoursSubstitut()) {
        ComPtr<IServiceSubstitut> substitut;
        for (uint32_t n : substitutions->TousLesNumeros()) {
            TypeRelationCoursSubstitut s;
            if (!substitutions->TryLireArticle(n, s)) continue;
            TypeDomaine d = s.Domaine;
            const bool porte = u.DecalerDomaineSiPossible(d, false, false);
            d = d * domaineCours(s.NumeroCoursNormal);
            if (!porte || d.EstVide()) {
                if (!substitut) GetServiceSubstitut(ABase->ListeServices(), substitut);
                substitut->EnleverDomaineSubstitut(s.NumeroCoursSubstitut, domaineCours(s.NumeroCoursSubstitut), 0);
            } else {
                s.Domaine = d;
                substitutions->ModifierArticle(n, s);
            }
        }
    }

    // Substitute, cancelled and permanence courses: one of a single week, or a substitute no
    // substitution links, is carried like the rest; the others take the weeks of the
    // substitution they stand in.
    {
        TXiRelationCoursSubstitut* substitutions = ABase->XiRelationCoursSubstitut();
        ComPtr<IServiceSubstitut> substitut;
        for (uint32_t n : ABase->XiCours()->TousLesNumeros()) {
            TypeCours c;
            if (!ops.Lire(n, c) || (c.StatutCours != EnseignementRemplacement && c.StatutCours != EnseignementAnnule &&
                                    c.StatutCours != EnseignementPermanence))
                continue;
            TypeRelationCoursSubstitut s{};
            bool lie = false;
            if (substitutions)
                for (uint32_t r : substitutions->NumerosRelationsDuCoursSubstitut(n))
                    if (substitutions->TryLireArticle(r, s)) {
                        lie = true;
                        break;
                    }
            TypeDomaine d = c.DomaineCours;
            if (!lie || d.NombreSemaines() <= 1) {
                if (!u.DecalerDomaineSiPossible(d, false, false)) {
                    if (!substitut) GetServiceSubstitut(ABase->ListeServices(), substitut);
                    substitut->EnleverDomaineSubstitut(n, c.DomaineCours, 0);
                    continue;
                }
                u.DecalerDomaineSiPossible(c.DomaineAppel, false, false);
                u.DecalerDomaineSiPossible(c.DomaineAppelSaisieProf, false, false);
            } else {
                d = s.Domaine;
                u.DecalerDomaineSiPossible(c.DomaineAppel, false, false);
                u.DecalerDomaineSiPossible(c.DomaineAppelSaisieProf, false, false);
                c.DomaineAppel = c.DomaineAppel * d;
                c.DomaineAppelSaisieProf = c.DomaineAppelSaisieProf * d;
            }
            c.DomaineCours = c.DomainePotentiel = d;
            ops.EcrireDirectement(n, c);
            TXiRelationCoursRessource* relations = ABase->XiRelationCoursRessource();
            for (uint32_t nr : relations->NumerosRelationsDuCours(n)) {
                TypeRelationCoursRessource r;
                if (!relations->TryLireArticle(nr, r)) continue;
                if (!u.DecalerDomaineSiPossible(r.DomaineRelation, false, false)) r.DomaineRelation = CDomaineVide;
                r.DomaineRelation = r.DomaineRelation * d;
                ops.ModifierRelation(nr, r);
            }
        }
    }

    // Cancellations (those of the marks product follow their own pass on a change of year).
    if (TXiAnnulationCours* annulations = ABase->XiAnnulationCours()) {
        ComPtr<IServiceAnnulationCoursDirect> direct;
        for (uint32_t n : annulations->TousLesNumeros()) {
            TypeAnnulationCours a;
            if (!annulations->TryLireArticle(n, a) || (AChangementAnnee && a.GenreCauseAnnulation == cacVarenta))
                continue;
            TypeDomaine d = a.DomaineAnnulation;
            const bool porte = u.DecalerDomaineSiPossible(d, false, false);
            d = d * domaineCours(a.NumeroCours);
            if (!porte || d.EstVide()) {
                if (!direct) GetServiceDeListe(ABase->ListeServices(), direct);
                direct->Supprimer(n);
            } else {
                a.DomaineAnnulation = d;
                annulations->ModifierArticle(n, a);
            }
        }
    }

    // Course memos. Two memos of a course carried onto the same weeks (one for some weeks, one
    // for a week among them, the others lost) are one: the memo already on those weeks (else the
    // first) takes the other's text.
    if (TXiMemoCours* memos = ABase->XiMemoCours()) {
        std::vector<uint32_t> numeros = memos->TousLesNumeros();
        if (u.Decalage() < 1) std::reverse(numeros.begin(), numeros.end());
        std::map<uint32_t, TypeDomaine> nouveaux;
        std::map<uint32_t, std::vector<uint32_t>> parCours;
        for (uint32_t n : numeros) {
            TypeMemoCours m;
            if (!memos->TryLireArticle(n, m)) continue;
            TypeDomaine d = m.Domaine;
            const bool porte = u.DecalerDomaineSiPossible(d, false, false);
            d = d * domaineCours(m.NumeroCours);
            nouveaux[n] = porte ? d : CDomaineVide;
            if (!nouveaux[n].EstVide()) parCours[m.NumeroCours].push_back(n);
        }
        for (auto& entree : parCours) {
            std::vector<uint32_t>& siens = entree.second;
            std::stable_partition(siens.begin(), siens.end(), [&](uint32_t n) {
                return memos->GetArticleExistant(n)->Contenu().Domaine == nouveaux[n];
            });
            for (size_t i = 0; i < siens.size(); ++i) {
                if (!memos->Existe(siens[i])) continue;
                TypeMemoCours garde = memos->GetArticleExistant(siens[i])->Contenu();
                const String texte = garde.Libelle;
                for (size_t j = i + 1; j < siens.size(); ++j) {
                    if (!memos->Existe(siens[j]) || !(nouveaux[siens[j]] == nouveaux[siens[i]])) continue;
                    const String autre = memos->GetArticleExistant(siens[j])->Contenu().Libelle;
                    if (!autre.empty() && autre != garde.Libelle)
                        garde.Libelle = garde.Libelle.empty() ? autre : garde.Libelle + u"\r\n" + autre;
                    memos->Supprimer(siens[j]);
                }
                if (garde.Libelle != texte) memos->ModifierArticle(siens[i], garde);
            }
        }
        for (uint32_t n : numeros) {
            TypeMemoCours m;
            if (!memos->TryLireArticle(n, m)) continue;
            const TypeDomaine d = nouveaux[n];
            if (d.EstVide()) {
                memos->Supprimer(n);
            } else if (!(d == m.Domaine)) {
                m.Domaine = d;
                memos->ModifierArticle(n, m);
            }
        }
    }

    // The course tags, by course and week, walked so that a tag moves to a week already left.
    if (TXiRelationCoursEtiquette* etiquettes = ABase->XiRelationCoursEtiquette()) {
        std::vector<uint32_t> numeros;
        etiquettes->IndexCoursSemaine->NumerosDansOrdre(numeros);
        if (u.Decalage() < 1) std::reverse(numeros.begin(), numeros.end());
        ComPtr<IServiceRelationCoursEtiquette> service;
        const TypeCausesAnnulationCours toutes = TypeCausesAnnulationCours::Range(cacAbsence, cacVarentaSuperposition);
        for (uint32_t n : numeros) {
            TypeRelationCoursEtiquette e;
            TypeCours c;
            if (!etiquettes->TryLireArticle(n, e)) continue;
            TypeDomaine semaine;
            if (e.Semaine >= 1 && e.Semaine <= 52) semaine.AjouterSemaine(e.Semaine);
            bool garde = u.DecalerDomaineSiPossible(semaine, false, false) && ops.Lire(e.NumeroCours, c);
            if (garde) {
                // A normal course keeps the tag of a week it is cancelled in; the others one of
                // their weeks.
                garde = c.StatutCours == EnseignementNormal
                            ? ABase->RequetesSubstituts()->CoursEstTouche(e.NumeroCours, semaine, toutes)
                            : !(semaine * c.DomaineCours).EstVide();
            }
            if (garde) {
                e.Semaine = semaine.PremiereSemaine();
                etiquettes->ModifierArticle(n, e);
            } else {
                if (!service) GetServiceRelationCoursEtiquette(ABase->ListeServices(), service);
                service->Supprimer(n);
            }
        }
    }

    // Replacement requests follow their week while it stays a week of their cancellation.
    if (TXiInfosDemandeRemplacement* demandes = ABase->XiInfosDemandeRemplacement()) {
        std::vector<uint32_t> numeros;
        demandes->IndexAnnulationSemaineProfesseur->NumerosDansOrdre(numeros);
        if (u.Decalage() < 1) std::reverse(numeros.begin(), numeros.end());
        ComPtr<IServiceInfosDemandeRemplacement> service;
        for (uint32_t n : numeros) {
            TypeInfosDemandeRemplacement d;
            if (!demandes->TryLireArticle(n, d)) continue;
            if (!service) GetServiceInfosDemandeRemplacement(ABase->ListeServices(), service);
            TypeDomaine semaine;
            if (d.SemaineRemplacement >= 1 && d.SemaineRemplacement <= 52) semaine.AjouterSemaine(d.SemaineRemplacement);
            TypeAnnulationCours a;
            if (u.DecalerDomaineSiPossible(semaine, false, false) && ABase->XiAnnulationCours() &&
                ABase->XiAnnulationCours()->TryLireArticle(d.NumeroAnnulation, a) &&
                !(semaine * a.DomaineAnnulation).EstVide()) {
                d.SemaineRemplacement = semaine.PremiereSemaine();
                service->ModifierSurModele(n, d);
            } else {
                service->Supprimer(n);
            }
        }
    }

    // The days of the grid's first and last weeks outside the year lose their substitutes and
    // the cancellations of absences and by hand (the service is asked only when there are some).
    const TParametresAnnee* annee = ABase->ParametresAnnee();
    const TypeCausesAnnulationCours causes{cacAbsence, cacManuelle};
    ComPtr<IServiceSubstitut> substitut;
    const auto nettoyerEntre = [&](TDateTime ADebut, TDateTime AFin) {
        if (ADebut > AFin) return;
        TRequetesSubstituts* requetes = ABase->RequetesSubstituts();
        bool present = std::ranges::any_of(ABase->XiCours()->TousLesNumeros(), [&](uint32_t n) {
            TypeCours c;
            return ops.Lire(n, c) && c.StatutCours != EnseignementNormal &&
                   !requetes->DomaineCoursEntreDates(n, ADebut, AFin).EstVide();
        });
        if (!present && ABase->XiAnnulationCours())
            present = std::ranges::any_of(ABase->XiAnnulationCours()->TousLesNumeros(), [&](uint32_t n) {
                TypeAnnulationCours a;
                return ABase->XiAnnulationCours()->TryLireArticle(n, a) && causes.Contains(a.GenreCauseAnnulation) &&
                       !requetes->DomaineAnnulationEntreDates(n, ADebut, AFin).EstVide();
            });
        if (!present) return;
        if (!substitut) GetServiceSubstitut(ABase->ListeServices(), substitut);
        substitut->SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(ADebut, AFin, causes);
    };
    nettoyerEntre(annee->DateDebutPremiereSemaine(), annee->PremiereDate() - 1);
    nettoyerEntre(annee->DerniereDate() + 1, annee->DateFinDerniereSemaine());

    configuration->ModifierDomaineVerrouillageSemaines(verrouillees);
}

void AvecCompactageDiffere(TBaseXiBrv* ABase, const std::function<void()>& AOperation) {
    if (ABase->XiCours()->NombreArticles() == 0) {
        AOperation();
        return;
    }
    ComPtr<IServiceCours> api;
    GetServiceCours(ABase->ListeServices(), api);
    ComPtr<IServiceSubstitut> substitut;
    if (ABase->XiRelationCoursSubstitut() && ABase->XiRelationCoursSubstitut()->NombreArticles() != 0)
        GetServiceSubstitut(ABase->ListeServices(), substitut);
    api->VerrouillerCompactage();
    if (substitut) substitut->VerrouillerMajAnnulationsPourFairePlace();
    const auto terminer = [&] {
        api->DeverrouillerCompactage();
        api->RecompacterTousCours();
        if (substitut) substitut->DeverrouillerMajAnnulationsPourFairePlace();
    };
    try {
        AOperation();
    } catch (...) {
        terminer();
        throw;
    }
    terminer();
}

std::vector<size_t> PeriodesParCalendrier(TBaseXiBrv* ABase) {
    std::vector<size_t> r;
    TXiCalendrier* calendriers = ABase->XiCalendrier();
    TXiRelationAlternancePeriodeCalendrierCalendrier* liens = ABase->XiRelationAlternancePeriodeCalendrierCalendrier();
    if (!calendriers || !liens) return r;
    for (uint32_t rang = 1; rang <= calendriers->NombreArticles(); ++rang)
        r.push_back(size_t(liens->NumerosPeriodesDuCalendrier(calendriers->CalendrierDeRang(rang), mpcToutes).Count()));
    return r;
}

void ActualiserAlternancesDesCalendriersChanges(TBaseXiBrv* ABase, const std::vector<size_t>& AAvant) {
    const std::vector<size_t> apres = PeriodesParCalendrier(ABase);
    ComPtr<IServiceCours> api;
    for (size_t i = 0; i < apres.size(); ++i) {
        if (i < AAvant.size() && AAvant[i] == apres[i]) continue;
        if (!api) GetServiceCours(ABase->ListeServices(), api);
        api->MajAlternancesCoursDuCalendrier(CDomainePlein, ABase->XiCalendrier()->CalendrierDeRang(uint32_t(i + 1)),
                                             true);
    }
}

int32_t VerifierCoursSurChangementFrequences(TServiceBrivel& AService, const TypeDomainesFrequences& AAnciens,
                                             const TypeDomainesFrequences& ANouveaux,
                                             bool ASupprimerCoursDeDomaineVide) {
    const TypeDomaine qz1 = ANouveaux[QZ1] - AAnciens[QZ1], qz2 = ANouveaux[QZ2] - AAnciens[QZ2];
    TXiPeriodeCalendrier* t = AService.Base()->XiPeriodeCalendrier();
    std::vector<uint32_t> periodes;
    for (uint32_t p : t->TousLesNumeros()) {
        const TypeDomaine d = t->GetArticleExistant(p)->Contenu().DomainePeriode;
        if (!d.EstDisjoint(qz1) || !d.EstDisjoint(qz2)) periodes.push_back(p);
    }
    return periodes.empty() ? 0 : VerifierCoursDesPeriodes(AService, periodes, ASupprimerCoursDeDomaineVide);
}

int32_t VerifierCoursDesPeriodes(TServiceBrivel& AService, const std::vector<uint32_t>& APeriodes,
                                 bool ASupprimerCoursDeDomaineVide) {
    TBaseXiBrv* b = AService.Base();
    TXiCours* table = b->XiCours();
    std::vector<uint32_t> candidats;
    for (uint32_t n : table->TousLesNumeros()) {
        const TypeCours& c = table->GetArticleExistant(n)->Contenu();
        if (c.StatutCours != EnseignementNormal || c.Parente == CoursFils || !EstPlaceMiseAJourCours(c) ||
            c.Periode != SemaineAB)
            continue;
        if (b->RequetesCours()->CoursAlignesSurCalendrier(n, 0)) continue;
        const bool concerne = std::any_of(APeriodes.begin(), APeriodes.end(), [&](uint32_t p) {
            TypePeriodeCalendrier periode;
            if (!b->XiPeriodeCalendrier()->TryLireArticle(p, periode)) return false;
            return b->RequetesCours()->CoursActifALaDate(n, p) &&
                   (periode.DomainePeriode - c.DomainePotentiel).EstVide();
        });
        if (concerne) candidats.push_back(n);
    }
    if (candidats.empty()) return 0;
    ComPtr<IServiceCours> api;
    GetServiceCours(AService.GetListeProxiesServices(), api);
    int32_t nombre = 0;
    for (uint32_t n : candidats) {
        TypeCours c{};
        if (!table->TryLireArticle(n, c) || !EstPlaceMiseAJourCours(c)) continue;
        // The course taken off its weeks in a trial that is always rolled back: what then stands
        // at its place on those weeks is in its way.
        bool genants = false;
        {
            ComPtr<ITransactionBase> essai;
            AService.CreerTransaction(essai, true);
            try {
                api->DeposerCours(n, c.DomaineCours, TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
                TAnalyseurSuperposition analyseur(b, cAnalyseNormauxTlxAnnuel, cAnnulationsModeNormal);
                genants = analyseur.GenantsExistent(n, InitPlaceEtDuree(c.Place, c.Duree, c.Periode, c.DomaineCours),
                                                    {rasGenantsCollectifs, rasGenantsSimples});
            } catch (...) {
                essai->Annuler();
                throw;
            }
            essai->Annuler();
        }
        if (!genants) continue;
        // A course the course service refuses to let go stays as it is and is not counted, so
        // that the caller is not told of courses taken off that were not. It is taken off every
        // week: taken off only those it is placed on, what is left of it would stay at its place
        // on its other weeks, and the course service refuses that split as an overlap.
        const TypeRefus refus =
            ASupprimerCoursDeDomaineVide
                ? api->SupprimerCours(n, TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles,
                                                                     cSupprimerAussiSurDomaineCloture})
                : api->DeposerCours(n, CDomainePlein, TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
        if (refus.Empty()) ++nombre;
    }
    return nombre;
}

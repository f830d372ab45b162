#include "services/courses/ServiceCoursDirect.h"

#include "declarations/courses/ServicesCours.h"
#include "engine/violations/GestionViolationsBase.h"
#include "foundation/rtl/Format.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/cours/RequetesCours.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/DroitCours.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_LibelleCours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"

#include <set>

namespace {

// Every week set of the course services is taken within weeks 1 to 52.
const TypeDomaine& SemainesModifiables() {
    return CDomainePlein;
}

bool EstPlaceModification(const TypeCours& ACours) {
    return ACours.Etat == Impose || ACours.Etat == Pose;
}

// An enumerated value a peer sent outside its enumeration.
void VerifierValeurModification(uint32_t AValeur, uint32_t ADerniere, const char16_t* AParametre) {
    if (AValeur > ADerniere)
        throw EArgumentInvalide(Format(u"Valeur %u hors limites pour %s", AValeur, AParametre));
}

// No ident is given twice: a course listed twice is changed once.
std::vector<uint32_t> SansDoublonsModification(std::span<const uint32_t> AListe) {
    std::vector<uint32_t> liste;
    std::set<uint32_t> vus;
    for (uint32_t c : AListe)
        if (vus.insert(c).second) liste.push_back(c);
    return liste;
}

// The lock change on one record; True when it changed.
bool AppliquerVerrouModification(TypeCours& ACours, TypeVerrou AVerrou) {
    if (!EstPlaceModification(ACours)) return false;
    const TypeEtatCours etat = AVerrou == VerrouilleMemePlace ? Impose : Pose;
    const bool jaune = AVerrou == VerrouilleMemePlace ? false : ACours.VerrouJaune;
    if (ACours.Etat == etat && ACours.VerrouJaune == jaune) return false;
    ACours.Etat = etat;
    ACours.VerrouJaune = jaune;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// What the setters share

void TServiceCoursDirect::VerifierDroitListe(std::span<const uint32_t> AListeCours, bool ASuppression) const {
    for (uint32_t c : AListeCours) {
        if (!CoursExiste(c)) continue;
        if (ASuppression) VerifierDroitSuppressionCours(Base(), c);
        else VerifierDroitCours(Base(), c, true);
    }
}

void TServiceCoursDirect::ModifierAvecFils(uint32_t ANumeroCours, TypeCours& ACours, const TChangementCours& AChangement) {
    if (AChangement(ACours, false)) ModifierCours(ANumeroCours, ACours);
    if (ACours.Parente != CoursPere) return;
    for (uint32_t fils : Base()->XiCours()->NumerosCoursFils(ANumeroCours)) {
        TypeCours f;
        LireCours(fils, f);
        if (AChangement(f, true)) ModifierCours(fils, f);
    }
}

TypeRefusMultiple TServiceCoursDirect::ModifierCoursSurDomaine(std::span<const uint32_t> AListeCours,
                                                               const TypeDomaine& ADomaine,
                                                               const TAutorisationCours& AAutorisation,
                                                               const TChangementCours& AChangement) {
    TypeRefusMultiple refus;
    const TypeDomaine semaines = ADomaine * SemainesModifiables();
    if (AListeCours.empty() || semaines.EstVide()) return refus;
    const std::vector<uint32_t> liste = SansDoublonsModification(AListeCours);
    VerifierDroitListe(liste, false);
    EnTransaction([&] {
        std::vector<uint32_t> modifies;
        for (uint32_t numero : liste) {
            TypeCours c;
            if (!TryLireCours(numero, c)) {
                AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT);
                continue;
            }
            const TypeDomaine d = Base()->RequetesDomaines()->DomainePeriodesCalendrier(semaines, c.NumeroCalendrier);
            if (!((c.DomainePotentiel * SemainesModifiables()) - d).EstVide()) {
                // Only the part on those periods takes the change: the course is split first.
                uint32_t copie = 0;
                const TypeRefus r = Fractionner(numero, d.FSemaines, copie);
                if (AjouterRefusEnsemble(refus, r)) continue;
                LireCours(numero, c);
            }
            if (AAutorisation && !AAutorisation(numero, d)) {
                AjouterRefus(refus, CODE_REFUS_CONDITIONS_SPECIFIQUES);
                continue;
            }
            ModifierAvecFils(numero, c, AChangement);
            modifies.push_back(numero);
        }
        if (!modifies.empty()) VerrouillerCompactage(0, modifies, 0);
    });
    return refus;
}

TypeRefusMultiple TServiceCoursDirect::ModifierChaqueCours(
    std::span<const uint32_t> AListeCours, const std::function<TypeCodeRefus(uint32_t, TypeCours&)>& AChangement,
    bool AParCours) {
    TypeRefusMultiple refus;
    if (AListeCours.empty()) return refus;
    const std::vector<uint32_t> liste = SansDoublonsModification(AListeCours);
    VerifierDroitListe(liste, false);
    auto unCours = [&](uint32_t ANumero) {
        TypeCours c;
        if (!TryLireCours(ANumero, c)) {
            AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT);
            return;
        }
        if (const TypeCodeRefus code = AChangement(ANumero, c); code != CODE_REFUS_OK) AjouterRefus(refus, code);
    };
    if (AParCours) {
        for (uint32_t numero : liste) EnTransaction([&] { unCours(numero); });
    } else {
        EnTransaction([&] {
            for (uint32_t numero : liste) unCours(numero);
        });
    }
    return refus;
}

// ---------------------------------------------------------------------------------------------
// Setters over week domains

TypeRefusMultiple TServiceCoursDirect::ModifierCoEnseignement(std::span<const uint32_t> AListeCours,
                                                              const TypeDomaineHebdomadaire& ADomaine, bool AValeur) {
    auto autorise = [&](uint32_t ACours, const TypeDomaine& D) {
        return !AValeur || Base()->RequetesCours()->CoEnseignementPossible(ACours, D);
    };
    return ModifierCoursSurDomaine(AListeCours, ADomaine, autorise, [&](TypeCours& c, bool AFils) {
        if (AFils) return false;
        c.CoEnseignement = AValeur;
        return true;
    });
}

TypeRefusMultiple TServiceCoursDirect::ModifierAvecInterClasse(std::span<const uint32_t> AListeCours,
                                                               const TypeDomaineHebdomadaire& ADomaine, bool AValeur) {
    return ModifierCoursSurDomaine(AListeCours, ADomaine, {}, [&](TypeCours& c, bool AFils) {
        if (AFils) return false;
        c.AvecInterClasse = AValeur;
        return true;
    });
}

TypeRefusMultiple TServiceCoursDirect::ModifierSite(std::span<const uint32_t> AListeCours,
                                                    const TypeDomaineHebdomadaire& ADomaine, uint32_t ASite) {
    TXi::VerifierArticle(Base()->XiSite(), ASite, true);
    return ModifierCoursSurDomaine(AListeCours, ADomaine, {}, [&](TypeCours& c, bool AFils) {
        if (AFils) return false;
        c.NumeroSite = ASite;
        return true;
    });
}

TypeRefusMultiple TServiceCoursDirect::ModifierPonderation(std::span<const uint32_t> AListeCours,
                                                           const TypeDomaineHebdomadaire& ADomaine,
                                                           uint32_t APonderation) {
    TXi::VerifierArticle(Base()->XiPonderation(), APonderation, false);
    return ModifierCoursSurDomaine(AListeCours, ADomaine, {}, [&](TypeCours& c, bool AFils) {
        if (AFils) return false;
        c.NumeroPonderation = APonderation;
        return true;
    });
}

TypeRefusMultiple TServiceCoursDirect::ModifierAlternance(std::span<const uint32_t> AListeCours,
                                                          const TypeDomaineHebdomadaire& ADomaine,
                                                          uint32_t AAlternance) {
    TXi::VerifierArticle(Base()->XiAlternance(), AAlternance, true);
    TypeGenrePeriode periodePere = SemaineAB;
    return ModifierCoursSurDomaine(AListeCours, ADomaine, {}, [&](TypeCours& c, bool AFils) {
        if (!AFils) periodePere = c.Periode;
        const uint32_t avant = c.NumeroAlternance;
        c.NumeroAlternance = AAlternance == 0 || (AFils && c.Periode != periodePere)
                                 ? Base()->RequetesAlternance()->AlternanceDuCours(c)
                                 : AAlternance;
        return c.NumeroAlternance != avant;
    });
}

TypeRefusMultiple TServiceCoursDirect::ModifierModalite(std::span<const uint32_t> AListeCours,
                                                        const TypeDomaineHebdomadaire& ADomaine, uint32_t AModalite) {
    TXi::VerifierArticle(Base()->XiModalite(), AModalite, false);
    return ModifierCoursSurDomaine(AListeCours, ADomaine, {}, [&](TypeCours& c, bool AFils) {
        if (AFils) return false;
        c.NumeroModalite = AModalite;
        return true;
    });
}

TypeRefusMultiple TServiceCoursDirect::ModifierLibelle(std::span<const uint32_t> AListeCours,
                                                       const TypeDomaineHebdomadaire& ADomaine, uint32_t ALibelle) {
    TXi::VerifierArticle(Base()->XiLibelleCours(), ALibelle, true);
    return ModifierCoursSurDomaine(AListeCours, ADomaine, {}, [&](TypeCours& c, bool AFils) {
        if (AFils) return false;
        c.NumeroLibelle = ALibelle;
        return true;
    });
}

TypeRefusMultiple TServiceCoursDirect::ModifierStatutExportationSTS(std::span<const uint32_t> AListeCours,
                                                                    TypeStatutExportationSTSWEB AValeur,
                                                                    const TypeDomaineHebdomadaire& ADomaine) {
    VerifierValeurModification(AValeur, SESTS_ManuelNonExporter, u"AValeur");
    return ModifierCoursSurDomaine(AListeCours, ADomaine, {}, [&](TypeCours& c, bool AFils) {
        if (AFils) return false;
        c.StatutExportationSTSWEB = AValeur;
        return true;
    });
}

TypeRefusMultiple TServiceCoursDirect::ModifierChoixSemaine(std::span<const uint32_t> AListeCours,
                                                            const TypeChoixSemaine& AValeur,
                                                            const TypeDomaineHebdomadaire& ADomaine) {
    return ModifierCoursSurDomaine(AListeCours, ADomaine, {}, [&](TypeCours& c, bool AFils) {
        if (AFils) return false;
        c.ChoixSemaine = AValeur;
        if ((c.Etat == EnEchec || c.Etat == APoser) && c.AlternanceAutomatique)
            c.NumeroAlternance = Base()->RequetesAlternance()->AlternanceDuCours(c);
        return true;
    });
}

TypeRefusMultiple TServiceCoursDirect::ModifierVerrouSurDomaine(std::span<const uint32_t> AListeCours,
                                                                const TypeDomaineHebdomadaire& ADomaine,
                                                                TypeVerrou AVerrou) {
    VerifierValeurModification(AVerrou, VerrouilleMemePlace, u"AVerrou");
    return ModifierCoursSurDomaine(AListeCours, ADomaine, {},
                                   [&](TypeCours& c, bool) { return AppliquerVerrouModification(c, AVerrou); });
}

// ---------------------------------------------------------------------------------------------
// Direct setters

TypeRefusMultiple TServiceCoursDirect::ModifierModeRepartitionReel(std::span<const uint32_t> AListeCours,
                                                                   TypeModeRepartition AMode) {
    VerifierValeurModification(uint32_t(AMode), uint32_t(TypeModeRepartition::QuinzainesClasses), u"AMode");
    return ModifierChaqueCours(AListeCours, [&](uint32_t n, TypeCours& c) {
        if (c.Parente != CoursPere && AMode != TypeModeRepartition::Aucun) return CODE_REFUS_COURS_NON_PERE;
        c.ModeRepartitionReel = AMode;
        if (Base()->RequetesCours()->RaisonCoursNonPermutable(n, c.DomainePotentiel) == 0) c.InfosCours.Include(0);
        else c.InfosCours.Exclude(0);
        ModifierCours(n, c);
        return CODE_REFUS_OK;
    });
}

TypeRefusMultiple TServiceCoursDirect::ModifierStatutExportationVarenta(std::span<const uint32_t> AListeCours,
                                                                        TypeStatusExportationVarenta AStatutExport) {
    VerifierValeurModification(AStatutExport, SVA_ExporterSeulementNotation, u"AStatutExport");
    return ModifierChaqueCours(
        AListeCours,
        [&](uint32_t n, TypeCours& c) {
            ModifierAvecFils(n, c, [&](TypeCours& x, bool) {
                const bool change = x.StatusExportationVarenta != AStatutExport;
                x.StatusExportationVarenta = AStatutExport;
                return change;
            });
            return CODE_REFUS_OK;
        },
        true);
}

TypeRefusMultiple TServiceCoursDirect::ModifierImpressionMonoBloc(std::span<const uint32_t> AListeCours,
                                                                  const TypeImpsMonoBloc& AMode) {
    return ModifierChaqueCours(AListeCours, [&](uint32_t n, TypeCours& c) {
        c.ImpressionMonoBloc = AMode;
        ModifierCours(n, c);
        return CODE_REFUS_OK;
    });
}

TypeRefusMultiple TServiceCoursDirect::ModifierImpressionSeancesProfs(std::span<const uint32_t> AListeCours,
                                                                      TypeImpSeancesProfs AMode) {
    VerifierValeurModification(AMode, TISP_Groupes, u"AMode");
    return ModifierChaqueCours(AListeCours, [&](uint32_t n, TypeCours& c) {
        c.ImpressionSeancesProfs = AMode;
        ModifierCours(n, c);
        return CODE_REFUS_OK;
    });
}

TypeRefusMultiple TServiceCoursDirect::ModifierCalendrier(std::span<const uint32_t> AListeCours, uint32_t ACalendrier) {
    TXi::VerifierArticle(Base()->XiCalendrier(), ACalendrier, true);
    return ModifierChaqueCours(AListeCours, [&](uint32_t n, TypeCours& c) {
        if (c.Parente == CoursFils) return CODE_REFUS_COURS_FILS;
        ModifierAvecFils(n, c, [&](TypeCours& x, bool) {
            const bool change = x.NumeroCalendrier != ACalendrier;
            x.NumeroCalendrier = ACalendrier;
            return change;
        });
        return CODE_REFUS_OK;
    });
}

TypeRefusMultiple TServiceCoursDirect::RemplacerCalendrier(uint32_t ACalendrierInitial, uint32_t ACalendrierRemplacant) {
    constexpr uint32_t SansCalendrierInitial = 0xFFFFFFFF;
    TXiCours* cours = Base()->XiCours();
    if (ACalendrierInitial != SansCalendrierInitial) TXi::VerifierArticle(Base()->XiCalendrier(), ACalendrierInitial, true);
    std::vector<uint32_t> liste = cours->NumerosCoursDuCalendrier(0);
    if (ACalendrierInitial != SansCalendrierInitial && ACalendrierInitial != 0) {
        const std::vector<uint32_t> du = cours->NumerosCoursDuCalendrier(ACalendrierInitial);
        liste.insert(liste.end(), du.begin(), du.end());
    }
    // The children follow their father.
    std::erase_if(liste, [&](uint32_t c) { return cours->EstCoursFils(c); });
    return ModifierCalendrier(liste, ACalendrierRemplacant);
}

TypeRefusMultiple TServiceCoursDirect::ModifierMatiere(std::span<const uint32_t> AListeCours, uint32_t AMatiere,
                                                       TypeModaliteDElection AModaliteDElection) {
    TXi::VerifierArticle(Base()->XiMatiere(), AMatiere, true);
    VerifierValeurModification(AModaliteDElection, Extra, u"AModaliteDElection");
    return ModifierChaqueCours(AListeCours, [&](uint32_t n, TypeCours& c) {
        const uint32_t matiere = c.NumeroMatiere;
        const TypeModaliteDElection modalite = c.ModaliteDElection;
        ModifierAvecFils(n, c, [&](TypeCours& x, bool AFils) {
            if (AFils && (x.NumeroMatiere != matiere || x.ModaliteDElection != modalite)) return false;
            const bool change = (AMatiere != 0 && x.NumeroMatiere != AMatiere) || x.ModaliteDElection != AModaliteDElection;
            if (AMatiere != 0) x.NumeroMatiere = AMatiere;
            x.ModaliteDElection = AModaliteDElection;
            return change;
        });
        // The subject's constraints apply at the course's place: its violations follow, when
        // the base's violations are managed (off, there is nothing to bring up to date, as the
        // manager itself does nothing then; asking the update would refuse the change).
        if (EstPlaceModification(c) && G_Violations && G_Violations->GestionActive()) {
            ComPtr<IServicePlacementCoursDirect> placement;
            GetServicePlacementCoursDirect(GetListeProxiesServices(), placement);
            const uint32_t cours[] = {n};
            placement->MettreAJourViolations(cours, c.DomaineCours, Base()->XiCours()->PlaceEffective(c));
        }
        return CODE_REFUS_OK;
    });
}

void TServiceCoursDirect::ModifierSemaineDansDomaineAppel(uint32_t ANumeroCours, int32_t ASemaine,
                                                          bool ASaisieProfesseur) {
    TypeCours c;
    LireCours(ANumeroCours, c);
    VerifierDroitCours(Base(), ANumeroCours, true);
    // Week sets hold weeks 1 to 52 only.
    if (ASemaine < 1 || ASemaine > 52) return;
    const uint32_t semaine = uint32_t(ASemaine);
    if (c.DomaineAppel.Contient(semaine)) {
        c.DomaineAppel.EnleverSemaine(semaine);
        c.DomaineAppelSaisieProf.EnleverSemaine(semaine);
    } else {
        c.DomaineAppel.AjouterIntervalle(semaine, semaine);
        if (ASaisieProfesseur) c.DomaineAppelSaisieProf.AjouterIntervalle(semaine, semaine);
    }
    EnTransaction([&] { ModifierCours(ANumeroCours, c); });
}

TypeRefusMultiple TServiceCoursDirect::ModifierVerrou(std::span<const uint32_t> AListeCours, TypeVerrou AVerrou) {
    VerifierValeurModification(AVerrou, VerrouilleMemePlace, u"AVerrou");
    return ModifierChaqueCours(AListeCours, [&](uint32_t n, TypeCours& c) {
        if (!EstPlaceModification(c)) return CODE_REFUS_COURS_NON_PLACE;
        ModifierAvecFils(n, c, [&](TypeCours& x, bool) { return AppliquerVerrouModification(x, AVerrou); });
        return CODE_REFUS_OK;
    });
}

TypeRefusMultiple TServiceCoursDirect::SetVerrouJaune(std::span<const uint32_t> AListeCours, bool AVal) {
    return ModifierChaqueCours(AListeCours, [&](uint32_t n, TypeCours& c) {
        if (!EstPlaceModification(c)) return CODE_REFUS_COURS_NON_PLACE;
        if (c.Etat == Impose) return CODE_REFUS_COURS_VERROUILLE;
        ModifierAvecFils(n, c, [&](TypeCours& x, bool) {
            const bool change = x.VerrouJaune != AVal;
            x.VerrouJaune = AVal;
            return change;
        });
        return CODE_REFUS_OK;
    });
}

TypeRefusMultiple TServiceCoursDirect::ModifierRaisonEchec(std::span<const uint32_t> AListeCours,
                                                           TypeRaisonEchec ARaison) {
    VerifierValeurModification(ARaison, PasEnEchec, u"ARaison");
    return ModifierChaqueCours(AListeCours, [&](uint32_t n, TypeCours& c) {
        if (EstPlaceModification(c)) return CODE_REFUS_COURS_PLACE;
        ModifierAvecFils(n, c, [&](TypeCours& x, bool) {
            const TypeCours avant = x;
            x.Etat = ARaison == PasEnEchec ? APoser : EnEchec;
            x.RaisonEchec = ARaison == PasEnEchec ? Indetermine : ARaison;
            x.VerrouJaune = false;
            return x.Etat != avant.Etat || x.RaisonEchec != avant.RaisonEchec || x.VerrouJaune != avant.VerrouJaune;
        });
        return CODE_REFUS_OK;
    });
}

TypeRefusMultiple TServiceCoursDirect::ModifierFractionnabilite(std::span<const uint32_t> AListeCours,
                                                                bool AFractionnable) {
    return ModifierChaqueCours(AListeCours, [&](uint32_t n, TypeCours& c) {
        if (c.Parente == CoursFils) return CODE_REFUS_COURS_FILS;
        const bool ancienne = c.Fractionnable;
        ModifierAvecFils(n, c, [&](TypeCours& x, bool AFils) {
            if (AFils && x.Fractionnable != ancienne) return false;
            const bool change = x.Fractionnable != AFractionnable;
            x.Fractionnable = AFractionnable;
            return change;
        });
        return CODE_REFUS_OK;
    });
}

void TServiceCoursDirect::ModifierSurModele(uint32_t ANumeroCours, const TypeCours& AModele) {
    TXi::VerifierArticle(Base()->XiCours(), ANumeroCours, false);
    VerifierDroitCours(Base(), ANumeroCours, true);
    TypeCours c = AModele;
    c.Ident = Base()->XiCours()->GetArticleExistant(ANumeroCours)->Contenu().Ident;
    EnTransaction([&] { ModifierCours(ANumeroCours, c); });
}

// ---------------------------------------------------------------------------------------------
// Deletion

TypeRefusMultiple TServiceCoursDirect::Supprimer(std::span<const uint32_t> AListeCours,
                                                 const TypeOptionsSuppressionCours& AOptions) {
    TypeRefusMultiple refus;
    if (AListeCours.empty()) return refus;
    const std::vector<uint32_t> liste = SansDoublonsModification(AListeCours);
    VerifierDroitListe(liste, true);
    TBaseXiBrv* b = Base();
    TXiCours* cours = b->XiCours();

    // No recompaction while courses go one after another.
    VerrouillerCompactage(1, liste, 0);
    try {
        EnTransaction([&] {
            std::set<uint32_t> salles;
            bool normalRencontre = false;
            for (uint32_t numero : liste) {
                TypeCours c;
                if (!TryLireCours(numero, c)) {
                    AjouterRefus(refus, CODE_REFUS_COURS_INEXISTANT);
                    continue;
                }
                if (c.Etat == Impose && !AOptions.Contains(cAutoriserSuppressionVerrouilles)) {
                    AjouterRefus(refus, CODE_REFUS_COURS_VERROUILLE);
                    continue;
                }
                if (c.StatutCours == EnseignementNormal) {
                    normalRencontre = true;
                    if (EstPlaceModification(c)) {
                        TypeOptionsDeposeCours options{cAutoriserDeposeVerrouilles, cAutoriserDeposeFils,
                                                       cEtendreDeposeQuinzaineNonPlacee};
                        if (AOptions.Contains(cSupprimerAussiSurDomaineCloture)) options.Include(cAutoriserDeposeCloture);
                        ComPtr<IServicePlacementCoursDirect> placement;
                        GetServicePlacementCoursDirect(GetListeProxiesServices(), placement);
                        const uint32_t un[] = {numero};
                        const TypeRefusMultiple r = placement->Deposer(un, SemainesModifiables(), CDomaineVide, options);
                        if (!r.empty()) {
                            FusionnerRefusMultiples(refus, r);
                            continue;
                        }
                    }
                    if (!AOptions.Contains(cSansMajOccupation)) {
                        TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
                        for (uint32_t lien : relations->NumerosRelationsDuCoursParGenre(numero, Salle)) {
                            const TypeRelationCoursRessource& l = relations->GetArticleExistant(lien)->Contenu();
                            if (!(l.DomaineRelation * SemainesModifiables()).EstVide() &&
                                b->XiSalle()->EstMultiOccurrence(l.NumeroRessource))
                                salles.insert(l.NumeroRessource);
                        }
                    }
                    if (c.Parente == CoursPere) {
                        const std::vector<uint32_t> fils = cours->NumerosCoursFils(numero);
                        if (!fils.empty()) {
                            TypeOptionsSuppressionCours options = AOptions;
                            options.Include(cAutoriserSuppressionVerrouilles);
                            const TypeRefusMultiple r = Supprimer(fils, options);
                            if (!r.empty()) {
                                FusionnerRefusMultiples(refus, r);
                                continue;
                            }
                        }
                    }
                }
                if (!b->XiMemoCours()->MemosDeCours(numero).empty()) {
                    ComPtr<IServiceMemoCours> memos;
                    GetServiceMemoCours(GetListeProxiesServices(), memos);
                    memos->SupprimerDeCours(numero);
                }
                SupprimerCours(numero, false);
            }
            if (!AOptions.Contains(cSansMajOccupation) && normalRencontre && !salles.empty()) {
                ComPtr<IServicePrioriteRessourceGroupeDeSalles> priorites;
                GetServicePrioriteRessourceGroupeDeSalles(GetListeProxiesServices(), priorites);
                for (uint32_t salle : salles) priorites->MiseAJourDeGroupeDeSalles(salle);
            }
            if (!refus.empty() && AOptions.Contains(cRaiseSiErreur))
                throw EEtapeRefusee(u"Suppression refusée pour un des cours, avec option cRaiseSiErreur (équivalent "
                                    u"OOT_AnnulerSiErreur)");
        });
    } catch (...) {
        VerrouillerCompactage(-1, liste, 0);
        throw;
    }
    VerrouillerCompactage(-1, liste, 0);
    return refus;
}

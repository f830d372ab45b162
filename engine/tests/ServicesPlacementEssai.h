#pragma once
// The services the placement routine calls, as test implementations over the tables, installed
// as G_ServicesPlacement while the object lives. They handle whole courses only:
//
//     Fractionner       nothing to do when the weeks hold every potential week of the course;
//                       any other split is refused (CODE_REFUS_NON_IMPLEMENTE), unless
//                       FractionnerSurLesTables: then a simple course is split over the tables
//                       (it keeps the asked weeks, a copy takes the others with the part of each
//                       link that lies in them, a link left without weeks is deleted); a father,
//                       a child, a split that keeps none of its weeks and a course of
//                       RefuserFractionnement are still refused
//     compaction        the base's compaction counter (TCompteursVerrouillagesBrivel) held and
//                       released, no recompaction
//     SupprimerCours    each course deleted with its links and its family link (a father's
//                       children with it); a locked course without cAutoriserSuppressionVerrouilles
//                       and a course of RefuserSuppression are refused (CODE_REFUS_COURS_VERROUILLE)
//     DeposerCours      the course unplaced through the engine over its whole DomaineCours;
//                       refused for a locked course without cAutoriserDeposeVerrouilles, for a
//                       course in RefuserDepose and for part of its weeks
//     DoModifierCours   the record written as it stands
//     substitutes       EnleverDomaineSubstitutMemeVerrouille takes the weeks off the record (the
//                       course unplaced when none is left); the hold on the updates of the
//                       cancellations that make room is counted; the other operations are noted
//
// Every call is noted in order (with the constraint set's automatic mode at each record written);
// LeverAuAppel makes the n-th written record raise instead.
//
// TServicesAmenagementsEssai stands in, in the base's list of services, for the memo, course-label,
// class-log and cancellation services that carry a course's arrangements to a rebuilt course. It
// notes each call as a line (weeks written as ranges, "2-4,7"); a class-log entry detached from
// its course keeps its number and loses its course until it is attached again, and the listed
// cancellations are deleted. Every other operation raises.

#include "engine/constraints/JeuContraintesCours.h"
#include "engine/foundations/CompteursVerrouillagesBrivel.h"
#include "engine/placement/PlacementCours.h"
#include "engine/placement/ServicesPlacement.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "tables/timetable/TableBrv_RelationCours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "foundation/rtl/Exceptions.h"
#include "queries/schema/BaseXiBrv.h"
#include "data/settings/ParametresBrv_Grille.h"

#include <set>
#include <string>
#include <vector>

class TServicesPlacementEssai : public IServicesPlacement {
public:
    struct TypeAmenagements {
        uint32_t Cours;
        bool ConserverAnnulations, ConserverMemos, ConserverPourFairePlace;
        TypeDomaine Domaine;
    };
    struct TypeAnnulation {
        uint32_t Cours;
        TypeDomaine Domaine;
        TypeCauseAnnulationCours Cause;
        uint32_t NumeroCause;
        TypeOptionsAnnulationCours Options;
    };
    struct TypeEnlevement {
        uint32_t Substitut;
        TypeDomaine Domaine;
        uint32_t DeposePar;
    };

    TServicesPlacementEssai() { G_ServicesPlacement = this; }
    ~TServicesPlacementEssai() override { G_ServicesPlacement = nullptr; }
    TServicesPlacementEssai(const TServicesPlacementEssai&) = delete;
    TServicesPlacementEssai& operator=(const TServicesPlacementEssai&) = delete;

    TypeRefus Fractionner(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                          uint32_t& ANumeroCree) override {
        ++NombreFractionnements;
        ANumeroCree = 0;
        TypeCours c;
        ABase->XiCours()->LireArticle(ACours, c);
        if (c.DomainePotentiel * CMasqueDomaine <= ADomaine || c.DomaineCours * CMasqueDomaine == ADomaine) return {};
        const TypeDomaine garde = c.DomainePotentiel * ADomaine, reste = c.DomainePotentiel - ADomaine;
        if (!FractionnerSurLesTables || c.Parente != CoursSimple || garde.EstVide() ||
            RefuserFractionnement.count(ACours))
            return TypeRefus{CODE_REFUS_NON_IMPLEMENTE};
        TypeCours copie = c;
        copie.DomainePotentiel = reste;
        copie.DomaineCours = c.DomaineCours * reste;
        copie.Ident = ABase->XiCours()->ProchainIdent();
        ANumeroCree = ABase->XiCours()->CreerArticleSansControle(copie);
        copie.NumeroCoursPere = ANumeroCree;
        ABase->XiCours()->ModifierArticleSansControle(ANumeroCree, copie);
        c.DomainePotentiel = garde;
        c.DomaineCours = c.DomaineCours * garde;
        ABase->XiCours()->ModifierArticleSansControle(ACours, c);
        TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
        for (uint32_t n : liens->NumerosRelationsDuCours(ACours)) {
            TypeRelationCoursRessource lien;
            liens->LireArticle(n, lien);
            const TypeDomaine avant = lien.DomaineRelation;
            if (!(avant * reste).EstVide()) {
                TypeRelationCoursRessource part = lien;
                part.Ident = liens->ProchainIdent();
                part.NumeroCours = ANumeroCree;
                part.DomaineRelation = avant * reste;
                liens->CreerArticleSansControle(part);
            }
            lien.DomaineRelation = avant - reste;
            if (lien.DomaineRelation.EstVide() && !avant.EstVide())
                liens->Supprimer(n);
            else
                liens->ModifierArticleSansControle(n, lien);
        }
        Fractionnes.push_back({ACours, ANumeroCree});
        return {};
    }
    void VerrouillerCompactage(TBaseXiBrv* ABase) override {
        VerrouillerCompactageDeBase(1, ABase);
        ++NombreVerrouillages;
        MaxVerrouillage = std::max(MaxVerrouillage, Compactage(ABase));
    }
    void DeverrouillerCompactage(TBaseXiBrv* ABase, std::span<const uint32_t>) override {
        VerrouillerCompactageDeBase(-1, ABase);
    }
    void DeverrouillerCompactageSansCours(TBaseXiBrv* ABase) override { VerrouillerCompactageDeBase(-1, ABase); }
    TypeRefus DeposerCours(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                           TypeOptionsDeposeCours AOptions) override {
        Deposes.push_back(ACours);
        TypeCours c;
        ABase->XiCours()->LireArticle(ACours, c);
        if (RefuserDepose.count(ACours) || (c.Etat == Impose && !AOptions.Contains(cAutoriserDeposeVerrouilles)))
            return TypeRefus{CODE_REFUS_COURS_VERROUILLE};
        if (!(c.DomaineCours <= ADomaine)) return TypeRefus{CODE_REFUS_NON_IMPLEMENTE};
        return DeposerCoursPlacement(ABase, ACours, c.DomaineCours, false, false, false,
                                     AOptions.Contains(cExtraireCoursDepose), CDomaineVide);
    }
    TypeRefusMultiple SupprimerCours(TBaseXiBrv* ABase, std::span<const uint32_t> ACours,
                                     TypeOptionsSuppressionCours AOptions) override {
        TypeRefusMultiple refus;
        for (uint32_t n : ACours) {
            Supprimes.push_back(n);
            TypeCours c;
            ABase->XiCours()->LireArticle(n, c);
            if (RefuserSuppression.count(n) ||
                (c.Etat == Impose && !AOptions.Contains(cAutoriserSuppressionVerrouilles))) {
                AjouterRefusEnsemble(refus, TypeRefus{CODE_REFUS_COURS_VERROUILLE});
                continue;
            }
            if (c.Parente == CoursPere)
                for (uint32_t fils : ABase->XiRelationCours()->CoursFils(n)) SupprimerDeLaTable(ABase, fils);
            SupprimerDeLaTable(ABase, n);
        }
        return refus;
    }
    void ModifierRaisonEchec(TBaseXiBrv* ABase, uint32_t ACours, TypeRaisonEchec ARaison) override {
        TypeCours c;
        ABase->XiCours()->LireArticle(ACours, c);
        c.RaisonEchec = ARaison;
        ABase->XiCours()->ModifierArticleSansControle(ACours, c);
        RaisonsRemises.push_back(ACours);
    }
    void DoModifierCours(TBaseXiBrv* ABase, uint32_t ACours, TypeCours& AContenu) override {
        if (G_JeuDeContraintesCours) ModesAutomatiquesVus.push_back(G_JeuDeContraintesCours->EnModeAutomatique());
        if (++NombreEcritures == LeverAuAppel) throw Exception(u"écriture refusée pour l'essai");
        ABase->XiCours()->ModifierArticleSansControle(ACours, AContenu);
        Ecrits.push_back(ACours);
    }
    void MettreAJourAnnulationsPourFairePlace(TBaseXiBrv*, const TypeDomaine& ADomaine) override {
        MisesAJourAnnulations.push_back(ADomaine);
    }
    void VerrouillerMajAnnulationsPourFairePlace(TBaseXiBrv*) override {
        MaxVerrousAnnulations = std::max(MaxVerrousAnnulations, ++VerrousAnnulations);
    }
    void DeverrouillerMajAnnulationsPourFairePlace(TBaseXiBrv*) override { --VerrousAnnulations; }
    void SupprimerAmenagementsALaSemaine(TBaseXiBrv*, uint32_t ACours, bool AConserverLesAnnulations,
                                         bool AConserverLesMemos, bool AConserverAnnulationsPourFairePlace,
                                         const TypeDomaine& ADomaineConcerne) override {
        Amenagements.push_back(
            {ACours, AConserverLesAnnulations, AConserverLesMemos, AConserverAnnulationsPourFairePlace, ADomaineConcerne});
    }
    void EnleverDomaineSubstitutMemeVerrouille(TBaseXiBrv* ABase, uint32_t ASubstitut, const TypeDomaine& ADomaine,
                                               uint32_t ADeposePar) override {
        Enlevements.push_back({ASubstitut, ADomaine, ADeposePar});
        TypeCours c;
        ABase->XiCours()->LireArticle(ASubstitut, c);
        c.DomaineCours = c.DomaineCours - ADomaine;
        if (c.DomaineCours.EstVide()) {
            c.Etat = APoser;
            c.Place = ABase->ParametresGrille()->PlacesParSemaine();
        }
        ABase->XiCours()->ModifierArticleSansControle(ASubstitut, c);
    }
    void AnnulerCours(TBaseXiBrv*, uint32_t ACours, const TypeDomaine& ADomaine, TypeCauseAnnulationCours ACause,
                      uint32_t ANumeroCause, TypeOptionsAnnulationCours AOptions) override {
        Annulations.push_back({ACours, ADomaine, ACause, ANumeroCause, AOptions});
    }

    static int32_t Compactage(TBaseXiBrv* ABase) {
        TCompteursVerrouillagesBrivel* compteurs = GetCompteursVerrouillages(ABase);
        return compteurs ? compteurs->FPourCompactageCours->FCompteur : 0;
    }

    // A course's links, its family link and the course, unchecked.
    static void SupprimerDeLaTable(TBaseXiBrv* ABase, uint32_t ACours) {
        for (uint32_t n : ABase->XiRelationCoursRessource()->NumerosRelationsDuCours(ACours))
            ABase->XiRelationCoursRessource()->Supprimer(n);
        for (uint32_t n : ABase->XiRelationCours()->LiensDeCoursFils(ACours)) ABase->XiRelationCours()->Supprimer(n);
        for (uint32_t n : ABase->XiRelationCours()->LiensDeCoursPere(ACours)) ABase->XiRelationCours()->Supprimer(n);
        ABase->XiCours()->Supprimer(ACours);
    }

    struct TypeFractionnement {
        uint32_t Cours, Cree;
    };

    bool FractionnerSurLesTables = false;
    std::set<uint32_t> RefuserDepose, RefuserFractionnement, RefuserSuppression;
    int32_t LeverAuAppel = 0;
    int32_t NombreEcritures = 0;
    int32_t NombreFractionnements = 0;
    int32_t NombreVerrouillages = 0;
    int32_t MaxVerrouillage = 0;
    int32_t VerrousAnnulations = 0;
    int32_t MaxVerrousAnnulations = 0;
    std::vector<uint32_t> Deposes, Ecrits, RaisonsRemises, Supprimes;
    std::vector<TypeFractionnement> Fractionnes;
    // The constraint set's automatic mode at each record written.
    std::vector<bool> ModesAutomatiquesVus;
    std::vector<TypeDomaine> MisesAJourAnnulations;
    std::vector<TypeAmenagements> Amenagements;
    std::vector<TypeAnnulation> Annulations;
    std::vector<TypeEnlevement> Enlevements;
};

// The base's two lock counters, made once (plain counters).
inline void CreerCompteursVerrouillagesEssai(TBaseXi* ABase) {
    if (!GetCompteursVerrouillages(ABase))
        TCompteursVerrouillagesBrivel::Creer(ABase, std::make_unique<TGestionCompteurVerrouillage>(),
                                             std::make_unique<TGestionCompteurVerrouillage>());
}

class TServicesAmenagementsEssai : public TObjetInterfacable,
                                   public virtual IServiceMemoCours,
                                   public virtual IServiceRelationCoursEtiquette,
                                   public virtual IServiceCahierDeTexte,
                                   public virtual IServiceAnnulationCours,
                                   public virtual IServiceAnnulationCoursDirect,
                                   public virtual IListeServicesInvocables {
public:
    explicit TServicesAmenagementsEssai(TBaseXiBrv* ABase) : TObjetInterfacable(false), FBase(ABase) {
        FBase->SetListeServices(this);
    }
    ~TServicesAmenagementsEssai() override { FBase->SetListeServices(nullptr); }
    TServicesAmenagementsEssai(const TServicesAmenagementsEssai&) = delete;
    TServicesAmenagementsEssai& operator=(const TServicesAmenagementsEssai&) = delete;

    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IServiceMemoCours, IServiceRelationCoursEtiquette, IServiceCahierDeTexte,
                            IServiceAnnulationCours, IServiceAnnulationCoursDirect, IListeServicesInvocables>(
                   this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void GetService(const TGUID& AGuid, ComPtr<IInterface>& AService) override {
        AService = nullptr;
        if (AGuid == IServiceMemoCours::IID)
            AService = ComPtr<IInterface>(static_cast<IServiceMemoCours*>(this));
        else if (AGuid == IServiceRelationCoursEtiquette::IID)
            AService = ComPtr<IInterface>(static_cast<IServiceRelationCoursEtiquette*>(this));
        else if (AGuid == IServiceCahierDeTexte::IID)
            AService = ComPtr<IInterface>(static_cast<IServiceCahierDeTexte*>(this));
        else if (AGuid == IServiceAnnulationCours::IID)
            AService = ComPtr<IInterface>(static_cast<IServiceAnnulationCours*>(this));
        else if (AGuid == IServiceAnnulationCoursDirect::IID)
            AService = ComPtr<IInterface>(static_cast<IServiceAnnulationCoursDirect*>(this));
    }

    // "2-4,7"; "-" for none.
    static std::string Semaines(const TypeDomaine& ADomaine) {
        std::string r;
        for (uint32_t w = 1; w <= 52; ++w) {
            if (!ADomaine.Contient(w) || (w > 1 && ADomaine.Contient(w - 1))) continue;
            uint32_t fin = w;
            while (fin < 52 && ADomaine.Contient(fin + 1)) ++fin;
            if (!r.empty()) r += ',';
            r += std::to_string(w) + (fin > w ? "-" + std::to_string(fin) : "");
        }
        return r.empty() ? "-" : r;
    }
    template <class T>
    static std::string Liste(std::span<const T> AValeurs) {
        std::string r;
        for (const T& v : AValeurs) r += (r.empty() ? "" : " ") + std::to_string(v);
        return r;
    }

    // The memo service.
    void Enlever(uint32_t ACours, const TypeDomaine& ADomaine) override {
        Noter("Memo.Enlever " + std::to_string(ACours) + " " + Semaines(ADomaine));
    }
    void Remplacer(uint32_t ACours, const TypeDomaine& ADomaine, const TStringDynArray& ALibelles,
                   const TDomaineDynArray& ADomaines) override {
        std::string memos;
        for (size_t i = 0; i < ALibelles.size(); ++i)
            memos += " " + ToUtf8(ALibelles[i]) + "@" + (i < ADomaines.size() ? Semaines(ADomaines[i]) : "?");
        Noter("Memo.Remplacer " + std::to_string(ACours) + " " + Semaines(ADomaine) + memos);
    }
    void Affecter(uint32_t, const TypeDomaine&, const String&) override { NonPrevu(); }
    void CorrigerDomainesPourCours(uint32_t) override { NonPrevu(); }
    void SupprimerDeCours(uint32_t) override { NonPrevu(); }
    void TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(uint32_t, const TypeDomaine&, uint32_t,
                                                                             const TypeDomaine&) override {
        NonPrevu();
    }
    void CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(uint32_t, const TypeDomaine&, uint32_t,
                                                                         const TypeDomaine&) override {
        NonPrevu();
    }

    // The course-label service.
    void AffecterEtiquettesSemainesSurCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                            std::span<const uint32_t> ASemaines,
                                            std::span<const uint32_t> AEtiquettes) override {
        Noter("Etiquettes " + std::to_string(ACours) + " " + Semaines(ADomaine) + " [" + Liste(ASemaines) + "] [" +
              Liste(AEtiquettes) + "]");
    }
    void Creer(uint32_t, uint32_t, uint32_t, uint32_t&) override { NonPrevu(); }
    void AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(uint32_t, const TypeDomaine&,
                                                               const TypeDomaine&) override {
        NonPrevu();
    }
    void PropagerEtiquetteDuCoursSurDomaine(uint32_t, uint32_t, const TypeDomaine&) override { NonPrevu(); }
    void ChangerEtiquetteDuCours(uint32_t, uint32_t, uint32_t) override { NonPrevu(); }
    void ChangerEtiquetteDesCours(std::span<const uint32_t>, uint32_t, uint32_t) override { NonPrevu(); }
    void SupprimerSiCoursNonAnnule(uint32_t, const TypeDomaineHebdomadaire&) override { NonPrevu(); }
    void EtiqueterCoursPourConseilSiPasDeja(uint32_t, const TypeDomaine&) override { NonPrevu(); }

    // The class-log service.
    void DetacherCoursTemporairement(uint32_t ACahier, const TypeDomaine& ADomaine, uint32_t& ACahierDetache) override {
        Noter("Cahier.Detacher " + std::to_string(ACahier) + " " + Semaines(ADomaine));
        TypeCahierDeTexte c;
        FBase->XiCahierDeTexte()->LireArticle(ACahier, c);
        c.NumeroCours = 0;
        FBase->XiCahierDeTexte()->ModifierArticleSansControle(ACahier, c);
        ACahierDetache = ACahier;
    }
    void RattacherCours(uint32_t ACahier, uint32_t ACours, const TypeDomaine& ADomaine) override {
        Noter("Cahier.Rattacher " + std::to_string(ACahier) + " " + std::to_string(ACours) + " " + Semaines(ADomaine));
        TypeCahierDeTexte c;
        FBase->XiCahierDeTexte()->LireArticle(ACahier, c);
        c.NumeroCours = ACours;
        c.Domaine = ADomaine;
        FBase->XiCahierDeTexte()->ModifierArticleSansControle(ACahier, c);
    }
    void CreerSurModele(TypeCahierDeTexte&, uint32_t&) override { NonPrevu(); }
    void Creer(uint32_t, const TypeDomaine&, uint32_t&) override { NonPrevu(); }
    void CreerAvecContenu(uint32_t, const TypeDomaine&, uint32_t, const String&, const String&, uint32_t&,
                          uint32_t&) override {
        NonPrevu();
    }
    void CreerAvecTravailAFaire(uint32_t, const TypeDomaine&, const TDateTime&, const String&, TypeGenreTravailAFaire,
                                uint32_t&, uint32_t&) override {
        NonPrevu();
    }
    void CopierSurCoursEtDomaine(uint32_t, uint32_t, const TypeDomaine&, bool, bool, bool, uint32_t&) override {
        NonPrevu();
    }
    void Fusionner(uint32_t, uint32_t, bool, bool, bool) override { NonPrevu(); }
    void Modifier(uint32_t, TypeCahierDeTexte&) override { NonPrevu(); }
    void ModifierCours(uint32_t, uint32_t) override { NonPrevu(); }
    void ModifierPublication(uint32_t, bool) override { NonPrevu(); }
    void ModifierCommentairePrive(uint32_t, const String&) override { NonPrevu(); }
    void ModifierDomaineSurModificationPremierLundi(uint32_t, int32_t, const TypeDomaine&) override { NonPrevu(); }
    ComPtr<IResultat> VerifierTableauSurModificationDerniereDate(std::span<const uint32_t>, const TypeDomaine&,
                                                                 TypeOptionOperationTableau) override {
        NonPrevu();
    }
    void Supprimer(uint32_t, bool) override { NonPrevu(); }
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t>, bool, TypeOptionOperationTableau) override {
        NonPrevu();
    }

    // The cancellation services.
    void AjouterPourLeCours(uint32_t ACours, TypeCauseAnnulationCours ACause, uint32_t ANumeroCause,
                            const TypeDomaine& ADomaine) override {
        Noter("Annulation.Ajouter " + std::to_string(ACours) + " " + std::to_string(int(ACause)) + ":" +
              std::to_string(ANumeroCause) + " " + Semaines(ADomaine));
    }
    // The course-label service declares the same operation: it lands here too.
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> AAnnulations, TypeOptionOperationTableau AOption) override {
        Noter("Annulation.Supprimer [" + Liste(AAnnulations) + "] " + std::to_string(int(AOption)));
        for (uint32_t n : AAnnulations) FBase->XiAnnulationCours()->Supprimer(n);
        return nullptr;
    }
    void EnleverPourLeCours(uint32_t, TypeCauseAnnulationCours, uint32_t, const TypeDomaine&) override { NonPrevu(); }
    void SetDomaineSpecialeVarenta(uint32_t, const TypeDomaine&) override { NonPrevu(); }
    void SupprimerToutesSurDomaine(const TypeDomaine&) override { NonPrevu(); }
    void DeclarerPreventive(uint32_t, const TypeDomaine&) override { NonPrevu(); }
    void SupprimerPreventives() override { NonPrevu(); }
    void TransformerEnManuelLesDuesAuxAbsences() override { NonPrevu(); }
    void Creer(uint32_t, TypeCauseAnnulationCours, uint32_t, const TypeDomaine&, uint32_t&) override { NonPrevu(); }
    void ModifierDomaine(uint32_t, const TypeDomaine&, const TypeDomaine&) override { NonPrevu(); }
    ComPtr<IResultat> ModifierDomaineTableau(std::span<const uint32_t>, const TypeDomaine&, const TypeDomaine&,
                                             TypeOptionOperationTableau) override {
        NonPrevu();
    }
    // The course-label and cancellation services both have these.
    void Supprimer(uint32_t) override { NonPrevu(); }

    std::vector<std::string> Appels;

private:
    void Noter(std::string ALigne) { Appels.push_back(std::move(ALigne)); }
    [[noreturn]] static void NonPrevu() { throw Exception(u"opération sans remplaçant d'essai"); }

    TBaseXiBrv* FBase;
};

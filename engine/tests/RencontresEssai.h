#pragma once
// The meetings calculator's test bench: the small school in service with a stand-in meeting
// service, bound to the base's list of services, that writes each change of a meeting row in a
// transaction of the tables (committed, or rolled back when the write raises). It counts its
// writes, can refuse them all, and gives the information log entries it was asked for.

#include "declarations/studentlife/ServiceRencontre.h"
#include "data/xi/SetupBaseXi.h"
#include "engine/meetings/WinCalculRencontres.h"
#include "engine/meetings/WinDefContraintesRencontres.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "tables/common/ServicesBase.h"

#include <functional>
#include <vector>

class TServiceRencontreEssai : public TObjetInterfacable,
                               public virtual IServiceRencontre,
                               public virtual IServiceInformationBase,
                               public virtual IListeServicesInvocables {
public:
    explicit TServiceRencontreEssai(TBaseXiBrv* ABase) : TObjetInterfacable(false), FBase(ABase) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IServiceRencontre, IServiceInformationBase, IListeServicesInvocables>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void GetService(const TGUID& AGuid, ComPtr<IInterface>& AService) override {
        if (AGuid == IServiceRencontre::IID)
            AService = ComPtr<IInterface>(static_cast<IServiceRencontre*>(this));
        else if (AGuid == IServiceInformationBase::IID)
            AService = ComPtr<IInterface>(static_cast<IServiceInformationBase*>(this));
        else
            AService = nullptr;
    }

    // The four writes of the calculator.
    void ModifierPlace(uint32_t N, uint32_t APlace) override {
        Ecrire(N, [&](TypeRencontre& r) { r.Place = APlace; });
    }
    void ModifierMeilleurePlace(uint32_t N, uint32_t APlace) override {
        Ecrire(N, [&](TypeRencontre& r) { r.MeilleurePlace = APlace; });
    }
    void ModifierNonUrgence(uint32_t N, int32_t ANonUrgence) override {
        Ecrire(N, [&](TypeRencontre& r) { r.NonUrgence = ANonUrgence; });
    }
    void ModifierEtat(uint32_t N, TypeEtatCours AEtat) override {
        Ecrire(N, [&](TypeRencontre& r) { r.Etat = AEtat; });
    }

    // The information log.
    void Creer(TypeInfoBaseOperation AOperation, uint32_t& ANumeroCree) override {
        Journal.push_back(AOperation);
        ANumeroCree = uint32_t(Journal.size());
    }
    void CreerSurModele(TypeInformationBase&, bool, uint32_t&) override {}
    void CreerEnErreur(TypeInfoBaseOperation, uint32_t&) override {}
    void ModifierResultatOperation(uint32_t, TypeInfoBaseResultatOperation) override {}
    ComPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau) override { return nullptr; }

    // Not used by the calculator.
    void CreerSurModele(TypeRencontre&, uint32_t&) override {}
    void Creer(uint32_t, uint32_t, uint32_t, uint32_t&) override {}
    void Dupliquer(uint32_t, uint32_t&) override {}
    void ModifierMatiere(uint32_t, uint32_t) override {}
    ComPtr<IResultat> ModifierMatiereTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) override {
        return nullptr;
    }
    void ModifierDuree(uint32_t, uint32_t) override {}
    ComPtr<IResultat> ModifierDureeTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) override {
        return nullptr;
    }
    ComPtr<IResultat> ModifierEtatTableau(std::span<const uint32_t>, TypeEtatCours, TypeOptionOperationTableau) override {
        return nullptr;
    }
    void ModifierVoeuEleve(uint32_t, TypeVoeuRencontre) override {}
    ComPtr<IResultat> ModifierVoeuEleveTableau(std::span<const uint32_t>, TypeVoeuRencontre,
                                               TypeOptionOperationTableau) override {
        return nullptr;
    }
    void ModifierVoeuProfesseur(uint32_t, TypeVoeuRencontre) override {}
    ComPtr<IResultat> ModifierVoeuProfesseurTableau(std::span<const uint32_t>, TypeVoeuRencontre,
                                                    TypeOptionOperationTableau) override {
        return nullptr;
    }
    void ModifierEstIndispensable(uint32_t, bool) override {}
    void ModifierCreationManuelle(uint32_t, bool) override {}
    void ModifierMatiereUtilisateur(uint32_t, uint32_t) override {}
    ComPtr<IResultat> ModifierMatiereUtilisateurTableau(std::span<const uint32_t>, uint32_t,
                                                        TypeOptionOperationTableau) override {
        return nullptr;
    }
    void ModifierMatieresUtilisateur(uint32_t, std::span<const uint32_t>, std::span<const uint32_t>) override {}
    ComPtr<IResultat> ModifierMatieresUtilisateurTableau(std::span<const uint32_t>, std::span<const uint32_t>,
                                                         std::span<const uint32_t>, TypeOptionOperationTableau) override {
        return nullptr;
    }
    void RemplacerResponsableAVenirDEleve(uint32_t, uint32_t, uint32_t) override {}
    void MAJDElevePourSession(uint32_t, uint32_t, uint32_t) override {}
    void ActualiserDeClassePourSession(uint32_t, uint32_t) override {}
    void SeparerResponsablesDElevePourSession(uint32_t, uint32_t) override {}
    void ReunirResponsablesDElevePourSession(uint32_t, uint32_t) override {}
    void ActualiserDeSession(uint32_t) override {}
    void DepositionnerHorsSession(uint32_t) override {}
    void DepositionnerSession(uint32_t) override {}
    void RecalerPlaceApresModifDebutSession(uint32_t, uint32_t) override {}
    void Supprimer(uint32_t) override {}
    void SupprimerOuDetacherResponsable(uint32_t, uint32_t) override {}
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override {
        return nullptr;
    }
    ComPtr<IResultat> SupprimerOuDetacherResponsableTableau(std::span<const uint32_t>, uint32_t,
                                                            TypeOptionOperationTableau) override {
        return nullptr;
    }

    bool Refuser = false;
    uint32_t Ecritures = 0;
    std::vector<TypeInfoBaseOperation> Journal;

private:
    template <class F>
    void Ecrire(uint32_t N, F AModif) {
        if (Refuser) throw Exception(u"refus");
        TypeTransactionBaseXi transaction;
        TSetupBaseXi::DebuterTransactionTables(FBase, transaction);
        try {
            TypeRencontre r;
            FBase->XiRencontre()->LireArticle(N, r);
            AModif(r);
            FBase->XiRencontre()->ModifierArticleSansControle(N, r);
        } catch (...) {
            TSetupBaseXi::AnnulerTransactionTables(transaction);
            throw;
        }
        TSetupBaseXi::ValiderTransactionTables(transaction);
        ++Ecritures;
    }

    TBaseXiBrv* FBase;
};

class RencontresEssai : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        FService = std::make_unique<TServiceRencontreEssai>(B);
        B->SetListeServices(FService.get());
        FCalculateur = std::make_unique<TCalculateurRencontres>(CreerJeuDeContraintesRencontres(B));
    }
    void TearDown() override {
        FCalculateur.reset();
        LibererCalculateurRencontres(); // the process's one may have been made for this base
        B->SetListeServices(nullptr);
        BaseMoteurEssai::TearDown();
    }

    const TypeRencontre& Lire(uint32_t ARencontre) const {
        return B->XiRencontre()->GetArticleExistant(ARencontre)->Contenu();
    }
    void Courante(uint32_t ARencontre) { B->XiRencontre()->GestionCourant()->Acceder(ARencontre); }
    // The current meeting evaluated in best-place mode without diagnostics.
    bool Evaluer(uint32_t ARencontre, TypeModeEvaluationRencontre AMode = meEvaluerRencontreMeilleurePlace) {
        Courante(ARencontre);
        return FCalculateur->EvaluerRencontreCourante(AMode, false, false, {});
    }

    std::unique_ptr<TServiceRencontreEssai> FService;
    std::unique_ptr<TCalculateurRencontres> FCalculateur;
};

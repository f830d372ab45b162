#pragma once
// A stand-in for the class-subject service, bound to the test base's list of services: it
// records its calls, deletes the links it is asked to, answers an error result or raises on
// demand.

#include "declarations/courses/ServicesContraintesMatieres.h"
#include "engine/tests/EcoleEssai.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "tables/marks/TableBrv_RelationClasseMatiere.h"

#include <vector>

class TResultatErreurEssai : public TObjetInterfacable, public virtual IResultat {
public:
    TResultatErreurEssai() : TObjetInterfacable(true) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IResultat>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void GetLibelle(String& ALibelle) override { ALibelle = u"refus"; }
    bool EstErreur() override { return true; }
    bool EstAnnulation() override { return false; }
    int32_t NombreResultats() override { return 0; }
    void GetResultats(IResultats&) override {}
    void GetTousResultats(IResultats&) override {}
    void Declencher() override {}
    void AjouterResultat(IResultat*) override {}
    void AjouterA(IResultat*) override {}
};

class TServiceRelationClasseMatiereEssai : public TObjetInterfacable,
                                           public virtual IServiceRelationClasseMatiere,
                                           public virtual IListeServicesInvocables {
public:
    enum class TReponse { Succes, Erreur, Exception };

    explicit TServiceRelationClasseMatiereEssai(TBaseXiBrv* ABase) : TObjetInterfacable(false), FBase(ABase) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IServiceRelationClasseMatiere, IListeServicesInvocables>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void GetService(const TGUID& AGuid, ComPtr<IInterface>& AService) override {
        AService = AGuid == IServiceRelationClasseMatiere::IID
                       ? ComPtr<IInterface>(static_cast<IServiceRelationClasseMatiere*>(this))
                       : nullptr;
    }

    void CreerSurModele(TypeRelationClasseMatiere&, uint32_t&) override {}
    void Creer(uint32_t, uint32_t, uint32_t, uint32_t&) override {}
    void ModifierPoids(uint32_t, uint32_t) override {}
    void Construire(uint32_t, std::span<const uint32_t>) override {}
    void CreerParDefautSelonCours() override {
        Appels.push_back(u"CreerParDefautSelonCours");
        if (Reponse == TReponse::Exception) throw Exception(u"refus");
    }
    void Supprimer(uint32_t) override {}
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ARelations, TypeOptionOperationTableau AOption) override {
        Appels.push_back(u"SupprimerTableau");
        Supprimees.assign(ARelations.begin(), ARelations.end());
        Option = AOption;
        if (Reponse == TReponse::Exception) throw Exception(u"refus");
        if (Reponse == TReponse::Erreur) return ComPtr<IResultat>(new TResultatErreurEssai);
        for (uint32_t n : ARelations)
            if (FBase->XiRelationClasseMatiere()->Existe(n)) FBase->XiRelationClasseMatiere()->Supprimer(n);
        return nullptr;
    }

    TReponse Reponse = TReponse::Succes;
    std::vector<String> Appels;
    std::vector<uint32_t> Supprimees;
    TypeOptionOperationTableau Option = OOT_AnnulerSiErreur;

private:
    TBaseXiBrv* FBase;
};

class RelationClasseMatiereEssai : public EcoleEssai {
protected:
    void SetUp() override {
        EcoleEssai::SetUp();
        FService = std::make_unique<TServiceRelationClasseMatiereEssai>(B);
        B->SetListeServices(FService.get());
    }
    void TearDown() override { B->SetListeServices(nullptr); }

    uint32_t LienClasseMatiere(uint32_t AClasse, uint32_t AMatiere, uint32_t APoids) {
        TypeRelationClasseMatiere r{};
        r.NumeroClasse = AClasse;
        r.NumeroMatiere = AMatiere;
        r.Poids = APoids;
        return Inserer(B->XiRelationClasseMatiere(), r);
    }

    std::unique_ptr<TServiceRelationClasseMatiereEssai> FService;
};

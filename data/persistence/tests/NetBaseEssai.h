#pragma once
// What the net base tests share: a base of tables of pupils, a customisation that notes its
// calls and owns the base files, a net base whose pupils are stored from version 2 (program
// 3.1.0.0) and which accepts the test format, and a fixture holding them. The class descriptors are defined
// in NetBase_test.cpp.

#include "data/persistence/NetBase.h"
#include "data/persistence/tests/FichierNetBaseEssai.h"
#include "data/persistence/tests/NetEssai.h"
#include "data/verification/VerificateurBase.h"
#include "host/InvocateurMultiple.h"

#include <gtest/gtest.h>

// A base of tables of pupils.
class TBaseEleves : public TBaseXi {
    TLX_CLASS(TBaseEleves, TBaseXi)
public:
    explicit TBaseEleves(int32_t ANumero = 0) : TBaseXi(ANumero) {}
    void CreerTables() override { AjouterTable(Eleves = new TXiPupilles); }
    void ApresVidage() override { ++Vidages; }
    TXiPupilles* Eleves = nullptr;
    int32_t Vidages = 0;
};

// Notes what the base asks of it; owns the base file and the modification controller.
class TPersonnalisationEssai : public TObjetInterfacable,
                               public virtual IPersonnalisationNetBase,
                               public virtual IControleurModifications {
    TLX_CLASS(TPersonnalisationEssai, TObjetInterfacable)
    TLX_INTERFACES(IPersonnalisationNetBase, IControleurModifications)
public:
    TPersonnalisationEssai() : TObjetInterfacable(false) {}

    void GetContexteSerialisation(TNetBase*, ComPtr<IContexteSerialisation>& AContexte) override {
        Journal.push_back(u"Contexte");
        AContexte = nullptr;
    }
    // The first base gets Fichier, every later one (a working copy) FichierCopie.
    void CreerFichier(TNetBase*, ComPtr<IFichierNetBase>& AFichier) override {
        Journal.push_back(u"Fichier");
        AFichier = FichiersCrees++ ? &FichierCopie : &Fichier;
    }
    void GetModesOuverture(TNetBase*, TModesOuvertureFichier& AModes) override { AModes = {2, 1}; }
    void CreerControleurModifications(TGestionnaireInvocateursMultiples*, TNetBase*, IControleBase*,
                                      ComPtr<IControleurModifications>& AControleur) override {
        Journal.push_back(u"Controleur");
        AControleur = this;
    }
    void GetPatcheurs(TNetBase*, std::vector<ComPtr<IListePatcheursNetBase>>& APatcheurs) override {
        APatcheurs = Patcheurs;
    }
    void GetListeNetFormatterClass(ComPtr<IListeNetFormatterClass>& AListe) override {
        Journal.push_back(u"Formats");
        AListe = Formats;
    }
    TVerificateurBase* CreerVerificateur(TBaseXi* ABaseXi) override {
        return AvecVerificateur
                   ? TVerificateurBase::Creer<TVerificateurBase>(ABaseXi, false, TypeOptionsVerification{})
                         .release()
                   : nullptr;
    }
    void ApresLecture(TNetBase*) override {}
    void ApresCreation(TNetBase*) override {}
    void ApresVidage(TNetBase*) override { Journal.push_back(u"ApresVidage"); }
    void ApresFermeture(TNetBase*) override { Journal.push_back(u"ApresFermeture"); }
    void ApresOuverture(TNetBase*) override { Journal.push_back(u"ApresOuverture"); }
    void CompleterBaseXi(TNetBase*, TBaseXi*) override {}
    bool RenouvelerIdentifiantSurEnregistrerSous() override { return false; }
    void ApresCorrections(TNetBase*, ComPtr<IResultat>& AResultat) override { AResultat = nullptr; }

    void NotifierModification() override { Modifiee = true; }
    void Reinitialiser() override { Modifiee = false; }
    bool GetModifiee() override { return Modifiee; }

    TFichierNetBaseEssai Fichier;
    TFichierNetBaseEssai FichierCopie;
    int32_t FichiersCrees = 0;
    ComPtr<IListeNetFormatterClass> Formats = TListeNetFormatterClass::Creer<TListeFormatsEssai>();
    std::vector<String> Journal;
    std::vector<ComPtr<IListePatcheursNetBase>> Patcheurs; // given to every read
    bool Modifiee = false;
    bool AvecVerificateur = false;
};

// The pupils are stored from version 2; the program is 3.1.0.0.
class TNetBaseEleves : public TNetBase {
    TLX_CLASS(TNetBaseEleves, TNetBase)
public:
    using TNetBase::TNetBase;
    void InstancierNetDonnees() override {
        DeclarerNetClasse(&TNetXiPupilles::ClassInfo, ClassOf<TXiPupilles>(), {2}, u"ELEVES");
        TNetBase::InstancierNetDonnees();
    }
    void GetVersionProgramme(TypeVersion& AVersion) override { AVersion = {3, 1, 0, 0}; }
    // Its own format is accepted unless the base refuses it.
    int32_t VerifierVersionLue(IListeNetFormatterClass* AClasses, int32_t ACode, ComPtr<IResultat>& AResultat,
                               TypeProduitVeltrane AProduit, const TypeVersion& AVersion,
                               TClasseNetFormatter AClasse) override {
        const int32_t reponse =
            TNetBase::VerifierVersionLue(AClasses, ACode, AResultat, AProduit, AVersion, AClasse);
        return reponse == 0 && ACode == 1 && AProduit == PVQ_BRIVEL ? 1 : reponse;
    }
};

class NetBase : public ::testing::Test {
protected:
    void SetUp() override {
        BaseXi = TBaseXi::Creer<TBaseEleves>();
        Base = Creer();
    }

    std::unique_ptr<TNetBaseEleves> Creer(TypeModesNetBase AModes = {}) {
        auto base = TNetBase::Creer<TNetBaseEleves>(0, &Invocateurs, &Perso, AModes, BaseXi.get());
        base->GestionnaireEvenements()->Creer<TEvenementNetBase>().Ajouter(
            Methode<&NetBase::SurEvenement>(this));
        return base;
    }
    void SurEvenement(TNetBase*, TypeEvenementNetBase AEvenement) {
        Evenements.push_back(GetEnumName(AEvenement));
    }

    std::vector<String> Evenements; // outlives the bases, which announce their destruction
    TGestionnaireInvocateursMultiples Invocateurs;
    TPersonnalisationEssai Perso;
    std::unique_ptr<TBaseEleves> BaseXi;
    std::unique_ptr<TNetBaseEleves> Base;
};

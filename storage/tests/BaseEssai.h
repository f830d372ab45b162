#pragma once
// What the storage tests share: a base of tables with one table of articles (ident, name,
// value), its stored form, a customisation that gives the base a real base file, and a net
// base of the shared kind over them. The class descriptors are defined in FichierNetBase_test.cpp (and in the
// base benchmark).

#include "data/persistence/NetBase.h"
#include "data/persistence/SerialiseurParametre.h"
#include "data/xi/XiClientServeur.h"
#include "data/xi/XiTypes.h"
#include "foundation/files/File.h"
#include "host/InvocateurMultiple.h"
#include "storage/ContexteSerialisationNetBase.h"
#include "storage/FichierNetBase.h"
#include "storage/NetBaseTrans.h"
#include "storage/NetXiTrans.h"

#include <filesystem>
#include <string>

struct TypeArticleEssai {
    uint32_t Ident;
    String Nom;
    int32_t Valeur;
};
TLX_RECORD(TypeArticleEssai, Ident, Nom, Valeur)

class TXiArticlesEssai : public TXiClientServeur<TypeArticleEssai> {
    TLX_CLASS(TXiArticlesEssai, TXiClientServeur<TypeArticleEssai>)
public:
    // Through the persistence handler, as a service would.
    uint32_t Ajouter(const String& ANom, int32_t AValeur) {
        TypeArticleEssai a{0, ANom, AValeur};
        return Creer(&a);
    }
    const TypeArticleEssai& Lire(uint32_t ANumero) const { return GetArticleExistant(ANumero)->Contenu(); }
    // The names of the articles, in number order.
    std::vector<String> Noms() const {
        std::vector<String> noms;
        for (uint32_t n : *this) noms.push_back(Lire(n).Nom);
        return noms;
    }
};

class TNetXiArticlesEssai : public TNetXiTrans {
    TLX_CLASS(TNetXiArticlesEssai, TNetXiTrans)
public:
    using TNetXiTrans::TNetXiTrans;
    static void CreerSerialisateurArticle(TClasseNetTable, const TypeOptionsArticles&,
                                          std::unique_ptr<TSerialiseurParametre>& ASerialiseur) {
        ASerialiseur = CreerSerialiseurParametre<TypeArticleEssai>();
    }
    void StockeVersMemoire(const void* AStocke, void* AMemoire, ComPtr<IResultat>&, int32_t) override {
        *static_cast<TypeArticleEssai*>(AMemoire) = *static_cast<const TypeArticleEssai*>(AStocke);
    }
    void MemoireVersStocke(const void* AMemoire, void* AStocke, ComPtr<IResultat>&, uint32_t, int32_t) override {
        *static_cast<TypeArticleEssai*>(AStocke) = *static_cast<const TypeArticleEssai*>(AMemoire);
    }
};

class TBaseXiEssai : public TBaseXi {
    TLX_CLASS(TBaseXiEssai, TBaseXi)
public:
    explicit TBaseXiEssai(int32_t ANumero = 0) : TBaseXi(ANumero) {}
    void CreerTables() override { AjouterTable(Articles = new TXiArticlesEssai); }
    TXiArticlesEssai* Articles = nullptr;
};

// The file object is made by a factory that tests may replace (to make the disk fail).
class TPersonnalisationEssai : public TObjetInterfacable, public virtual IPersonnalisationNetBase {
    TLX_CLASS(TPersonnalisationEssai, TObjetInterfacable)
    TLX_INTERFACES(IPersonnalisationNetBase)
public:
    TPersonnalisationEssai() : TObjetInterfacable(false) {}

    void GetContexteSerialisation(TNetBase* ANetBase, ComPtr<IContexteSerialisation>& AContexte) override {
        AContexte = ComPtr<IContexteSerialisation>(new TContexteSerialisationNetBase(ANetBase));
    }
    void CreerFichier(TNetBase* ANetBase, ComPtr<IFichierNetBase>& AFichier) override {
        Fichier = FabriqueFichier ? FabriqueFichier(ANetBase) : new TFichierNetBase(ANetBase, nullptr, u".tlx");
        AFichier = Fichier;
    }
    void GetModesOuverture(TNetBase*, TModesOuvertureFichier& AModes) override { AModes = {2}; }
    void CreerControleurModifications(TGestionnaireInvocateursMultiples*, TNetBase*, IControleBase*,
                                      ComPtr<IControleurModifications>& AControleur) override {
        AControleur = nullptr;
    }
    void GetPatcheurs(TNetBase*, std::vector<ComPtr<IListePatcheursNetBase>>& APatcheurs) override {
        APatcheurs.clear();
    }
    void GetListeNetFormatterClass(ComPtr<IListeNetFormatterClass>& AListe) override {
        AListe = TListeNetFormatterClass::Creer<TListeNetFormatterClassBrv>();
    }
    TVerificateurBase* CreerVerificateur(TBaseXi*) override { return nullptr; }
    void ApresLecture(TNetBase*) override {}
    void ApresCreation(TNetBase*) override {}
    void ApresVidage(TNetBase*) override {}
    void ApresFermeture(TNetBase*) override {}
    void ApresOuverture(TNetBase*) override {}
    void CompleterBaseXi(TNetBase*, TBaseXi*) override {}
    bool RenouvelerIdentifiantSurEnregistrerSous() override { return false; }
    void ApresCorrections(TNetBase*, ComPtr<IResultat>& AResultat) override { AResultat = nullptr; }

    std::function<TFichierNetBase*(TNetBase*)> FabriqueFichier;
    TFichierNetBase* Fichier = nullptr; // owned by its net base
};

// Program 3.1.0.0 "Essai"; the articles are stored from version 1.
class TNetBaseEssai : public TNetBaseTrans {
    TLX_CLASS(TNetBaseEssai, TNetBaseTrans)
public:
    using TNetBaseTrans::TNetBaseTrans;
    void InstancierNetDonnees() override {
        DeclarerNetClasse(&TNetXiArticlesEssai::ClassInfo, ClassOf<TXiArticlesEssai>(), {1}, u"ARTICLES");
        TNetBase::InstancierNetDonnees();
    }
    void GetVersionProgramme(TypeVersion& AVersion) override { AVersion = TypeVersion({3, 1, 0, 0}, u"Essai"); }
    int32_t VerifierVersionLue(IListeNetFormatterClass* AClasses, int32_t ACode, ComPtr<IResultat>& AResultat,
                               TypeProduitVeltrane AProduit, const TypeVersion& AVersion,
                               TClasseNetFormatter AClasse) override {
        const int32_t reponse = TNetBase::VerifierVersionLue(AClasses, ACode, AResultat, AProduit, AVersion, AClasse);
        return reponse == 0 && ACode == 1 && AProduit == PVQ_BRIVEL ? 1 : reponse;
    }
};

// A base of tables and its net base over a file of a folder of its own.
struct TCoupleEssai {
    explicit TCoupleEssai(TPersonnalisationEssai* APerso)
        : BaseXi(TBaseXi::Creer<TBaseXiEssai>()),
          Net(TNetBase::Creer<TNetBaseEssai>(0, &Invocateurs, APerso, TypeModesNetBase{}, BaseXi.get())) {}
    ~TCoupleEssai() {
        if (Net) Net->Fermer(false);
        Net.reset();
    }

    void Creer(const String& ANom) {
        Net->CreerFichier(ANom, {2}, nullptr);
        Activer();
    }
    ComPtr<IResultat> Lire(const String& ANom) {
        ComPtr<IResultat> resultat;
        Net->LireBase(ANom, {2}, nullptr, resultat);
        Activer();
        return resultat;
    }
    void Activer() {
        Net->SetJournalActif(true);
        Net->SetCommandesActives(true);
    }
    // One article in its own transaction.
    uint32_t AjouterValide(const String& ANom, int32_t AValeur) {
        ComPtr<ITransactionBase> t;
        BaseXi->DebuterTransaction(false, t);
        uint32_t n = 0;
        try {
            n = BaseXi->Articles->Ajouter(ANom, AValeur);
        } catch (...) {
            t->Annuler();
            throw;
        }
        t->Valider();
        return n;
    }

    TGestionnaireInvocateursMultiples Invocateurs;
    std::unique_ptr<TBaseXiEssai> BaseXi;
    std::unique_ptr<TNetBaseEssai> Net;
};

// A fresh folder under the temporary folder, removed at the end.
struct TDossierEssai {
    TDossierEssai() {
        std::string modele = (std::filesystem::temp_directory_path() / "tlx-storage-XXXXXX").string();
        Chemin = ::mkdtemp(modele.data());
    }
    ~TDossierEssai() {
        std::error_code erreur;
        std::filesystem::remove_all(Chemin, erreur);
    }
    String Nom(const std::string& AFichier) const { return FromUtf8(Chemin + "/" + AFichier); }
    std::string Chemin;
};

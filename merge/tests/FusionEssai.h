#pragma once
// Two small bases for the merge tests: subjects (unique by name), courses that require a
// subject, rooms (merged by no merger) and a table that only the source declares. Both are
// net bases of their own, listed as open bases 1 (source) and 2 (destination). The class
// descriptors are defined in FusionBases_test.cpp.

#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "data/persistence/NetXi.h"
#include "data/xi/XiTypes.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "merge/FusionBases.h"

struct TypeMatiereFusionEssai {
    uint32_t Ident;
    String Nom;
    int32_t Code;
};
TLX_RECORD(TypeMatiereFusionEssai, Ident, Nom, Code)

struct TypeCoursFusionEssai {
    uint32_t Ident;
    uint32_t NumeroMatiere; // required
    uint32_t NumeroSuivant; // another course, optional
    int32_t Duree;
};
TLX_RECORD(TypeCoursFusionEssai, Ident, NumeroMatiere, NumeroSuivant, Duree)

// With RefuserBloque, a subject named "BLOQUE" is refused by the table, as a hook would refuse it.
class TXiMatiereFusionEssai : public TXiClientServeur<TypeMatiereFusionEssai> {
    TLX_CLASS(TXiMatiereFusionEssai, TXiClientServeur<TypeMatiereFusionEssai>)
public:
    explicit TXiMatiereFusionEssai(TypeModeIndexation AModeIdent = modeUnique)
        : TXiClientServeur(AModeIdent) {
        IndexNom = DeclarerIndex(true, {u"Nom"});
        IndexCode = DeclarerIndex(false, {u"Code", u"Nom"});
    }
    uint32_t Inserer(const void* ARecord) override {
        if (RefuserBloque && static_cast<const TypeMatiereFusionEssai*>(ARecord)->Nom == u"BLOQUE") return 0;
        return TXiClientServeur::Inserer(ARecord);
    }
    // Its rows one at a time, through Inserer.
    uint32_t InsererLotDeplace(void* const*, uint32_t, uint32_t&) override { return 0; }
    uint32_t Ajouter(const String& ANom, int32_t ACode = 0) {
        TypeMatiereFusionEssai m{0, ANom, ACode};
        return CreerArticle(m);
    }
    const TypeMatiereFusionEssai& Lire(uint32_t ANumero) const {
        return GetArticleExistant(ANumero)->Contenu();
    }

    TIndexComparaison<TypeMatiereFusionEssai>* IndexNom;
    TIndexComparaison<TypeMatiereFusionEssai>* IndexCode;
    bool RefuserBloque = false;
};

class TXiCoursFusionEssai : public TXiClientServeur<TypeCoursFusionEssai> {
    TLX_CLASS(TXiCoursFusionEssai, TXiClientServeur<TypeCoursFusionEssai>)
public:
    explicit TXiCoursFusionEssai(TXiMatiereFusionEssai* AMatieres = nullptr) : FMatieres(AMatieres) {}
    void DeclarerReferencements() override {
        DeclarerReferencement(u"NumeroMatiere", FMatieres, false);
        DeclarerReferencement(u"NumeroSuivant", this, true);
    }
    uint32_t Ajouter(uint32_t AMatiere, int32_t ADuree, uint32_t ASuivant = 0) {
        TypeCoursFusionEssai c{0, AMatiere, ASuivant, ADuree};
        return CreerArticle(c);
    }
    const TypeCoursFusionEssai& Lire(uint32_t ANumero) const {
        return GetArticleExistant(ANumero)->Contenu();
    }

private:
    TXiMatiereFusionEssai* FMatieres;
};

// Rooms and extras: the same row as subjects, other classes; rooms without an ident index.
class TXiSalleFusionEssai : public TXiMatiereFusionEssai {
    TLX_CLASS(TXiSalleFusionEssai, TXiMatiereFusionEssai)
public:
    TXiSalleFusionEssai() : TXiMatiereFusionEssai(modeNonIndexe) {}
};
class TXiExtraFusionEssai : public TXiMatiereFusionEssai {
    TLX_CLASS(TXiExtraFusionEssai, TXiMatiereFusionEssai)
public:
    TXiExtraFusionEssai() = default;
};

class TBaseFusionEssai : public TBaseXi {
    TLX_CLASS(TBaseFusionEssai, TBaseXi)
public:
    explicit TBaseFusionEssai(int32_t ANumero = 0) : TBaseXi(ANumero) {}
    void CreerTables() override {
        AjouterTable(Matieres = new TXiMatiereFusionEssai);
        AjouterTable(Cours = new TXiCoursFusionEssai(Matieres));
        AjouterTable(Salles = new TXiSalleFusionEssai);
        AjouterTable(Extras = new TXiExtraFusionEssai);
    }
    TXiMatiereFusionEssai* Matieres = nullptr;
    TXiCoursFusionEssai* Cours = nullptr;
    TXiSalleFusionEssai* Salles = nullptr;
    TXiExtraFusionEssai* Extras = nullptr;
};

// The net form of a table; the merge reads nothing but its name and its table.
class TNetXiFusionEssai : public TNetXi {
    TLX_CLASS(TNetXiFusionEssai, TNetXi)
public:
    using TNetXi::TNetXi;
    void StockeVersMemoire(const void*, void*, ComPtr<IResultat>&, int32_t) override {}
    void MemoireVersStocke(const void*, void*, ComPtr<IResultat>&, uint32_t, int32_t) override {}
    void EnregistrerModification(int32_t, uint32_t) override {}
};

// Subjects, courses and rooms; the source also has the extras.
class TNetBaseFusionEssai : public TNetBase {
    TLX_CLASS(TNetBaseFusionEssai, TNetBase)
public:
    using TNetBase::TNetBase;
    void InstancierNetDonnees() override {
        DeclarerNetClasse(&TNetXiFusionEssai::ClassInfo, ClassOf<TXiMatiereFusionEssai>(), {1}, u"MATIERES");
        DeclarerNetClasse(&TNetXiFusionEssai::ClassInfo, ClassOf<TXiCoursFusionEssai>(), {1}, u"COURS");
        DeclarerNetClasse(&TNetXiFusionEssai::ClassInfo, ClassOf<TXiSalleFusionEssai>(), {1}, u"SALLES");
        if (AvecExtras)
            DeclarerNetClasse(&TNetXiFusionEssai::ClassInfo, ClassOf<TXiExtraFusionEssai>(), {1}, u"EXTRAS");
        TNetBase::InstancierNetDonnees();
    }
    void GetVersionProgramme(TypeVersion& AVersion) override { AVersion = {3, 1, 0, 0}; }

    bool AvecExtras = false;
};

// One base of tables and its net base, at a number of the list of open bases.
struct TBaseOuverteFusionEssai {
    TBaseOuverteFusionEssai(int32_t ANumero, bool AAvecExtras) {
        BaseXi = TBaseXi::Creer<TBaseFusionEssai>(ANumero);
        TypeModesNetBase modes;
        modes.Include(etats_netbase::SansPersistance);
        Net = TNetBase::Creer<TNetBaseFusionEssai>(ANumero, nullptr, nullptr, modes, BaseXi.get());
        Net->AvecExtras = AAvecExtras;
        Net->SetVersion({3, 1, 0, 0}, false);
    }
    ~TBaseOuverteFusionEssai() { Net.reset(); }

    std::unique_ptr<TBaseFusionEssai> BaseXi;
    std::unique_ptr<TNetBaseFusionEssai> Net;
};

// The list of open bases: the source at 1, the destination at 2.
class TListeBasesFusionEssai : public TObjetInterfacable, public virtual IListeNetBases {
    TLX_CLASS(TListeBasesFusionEssai, TObjetInterfacable)
    TLX_INTERFACES(IListeNetBases)
public:
    TListeBasesFusionEssai(TNetBase* ASource, TNetBase* ADestination)
        : TObjetInterfacable(false), FBases{nullptr, ASource, ADestination} {}
    TNetBase* GetNetBase(int32_t ANumero) override {
        return ANumero >= 0 && ANumero < 3 ? FBases[ANumero] : nullptr;
    }
    TBaseXi* GetBaseXi(int32_t ANumero) override {
        TNetBase* base = GetNetBase(ANumero);
        return base ? base->BaseXi() : nullptr;
    }
    int32_t IndiceDeNetBase(TNetBase* ANetBase) override {
        for (int32_t i = 1; i < 3; ++i)
            if (FBases[i] == ANetBase) return i;
        return -1;
    }
    bool NetBaseExiste(int32_t ANumero) override { return GetNetBase(ANumero) != nullptr; }
    bool NetBaseChargee(int32_t ANumero) override { return NetBaseExiste(ANumero); }
    int32_t GetValeurInstanciateur() override { return 0; }
    IInstanciateurBase* GetInstanciateur() override { return nullptr; }
    TPublisherListeBases* GetPublisher() override { return nullptr; }
    TNetBase* CreerBase(int32_t, IInstanciateurBase*) override { return nullptr; }
    void SupprimerBase(int32_t) override {}
    bool NetBaseModifiee(int32_t) override { return false; }
    String NomCourtNetBase(int32_t) override { return {}; }
    String NomAffichageNetBase(int32_t) override { return {}; }
    String RepertoireNetBase(int32_t) override { return {}; }
    int32_t PremierNumeroLibre() override { return 0; }
    void Vider() override {}

private:
    TNetBase* FBases[3];
};

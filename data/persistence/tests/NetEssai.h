#pragma once
// What the persistence tests share: a net base that answers what blocks ask of it, a table
// of pupils with its stored form, a net formatter of a test format that frames CMD sections,
// and helpers to look at bytes and result trees. The class descriptors are defined in
// NetXi_test.cpp.

#include "data/persistence/CommandeModificationArticle.h"
#include "data/persistence/ExceptionNet.h"
#include "data/persistence/NetFormatter.h"
#include "data/persistence/NetXi.h"
#include "data/persistence/tests/OctetsEssai.h"
#include "data/xi/XiTypes.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Erreur.h"

#include <map>
#include <string_view>
#include <vector>

// Rows: a pupil in memory and as stored.
struct TypePupille {
    uint32_t Ident;
    String Nom;
    int32_t Age;
    bool Actif;
};
TLX_RECORD(TypePupille, Ident, Nom, Age, Actif)

struct TypePupilleStocke {
    uint32_t Ident;
    String Nom;
    int32_t Age;
};
TLX_RECORD(TypePupilleStocke, Ident, Nom, Age)

class TXiPupilles : public TXiClientServeur<TypePupille> {
    TLX_CLASS(TXiPupilles, TXiClientServeur<TypePupille>)
public:
    TXiPupilles() { IndexNom = DeclarerIndex(true, {u"Nom"}); }
    void RemplirArticleDefaut(TypePupille& ARecord) override {
        TXiClientServeur::RemplirArticleDefaut(ARecord);
        ARecord.Actif = true;
        ++NombreDefauts;
    }
    uint32_t Ajouter(const String& ANom, int32_t AAge) {
        TypePupille e{0, ANom, AAge, true};
        return CreerArticle(e);
    }
    const TypePupille& Lire(uint32_t ANumero) const { return GetArticleExistant(ANumero)->Contenu(); }

    TIndexComparaison<TypePupille>* IndexNom;
    int32_t NombreDefauts = 0; // calls of RemplirArticleDefaut
};

// The net base as blocks see it.
class TNetBaseEssai : public TObjetInterfacable,
                      public virtual IInfosNetBase,
                      public virtual INetDonneesParNom {
    TLX_CLASS(TNetBaseEssai, TObjetInterfacable)
    TLX_INTERFACES(IInfosNetBase, INetDonneesParNom)
public:
    TNetBaseEssai() : TObjetInterfacable(false) {}

    TypeVersion GetVersionEcriture() override { return {}; }
    TypeVersion GetVersion() override { return {}; }
    TypeVersion GetVersionProgramme() override { return {}; }
    uint32_t GetModes() override { return Modes; }
    int32_t GetNumeroBase() override { return 0; }
    bool GetCreerArticlesInitiaux() override { return CreerArticlesInitiaux; }
    TCustomNetDonnee* GetNetDonneeParNom(const String& ANom) override {
        auto it = Blocs.find(ANom);
        return it == Blocs.end() ? nullptr : it->second;
    }

    void Inclure(int32_t AEtat) { Modes |= uint32_t(1) << AEtat; }
    void Exclure(int32_t AEtat) { Modes &= ~(uint32_t(1) << AEtat); }

    uint32_t Modes = 0;
    bool CreerArticlesInitiaux = false;
    std::map<String, TCustomNetDonnee*> Blocs;
};

// The stored form of the pupils. A stored name "ABANDON" asks for the article to be skipped;
// a negative age converts with a warning; a name "INCONVERTIBLE" cannot be stored. Replays of
// article commands go to AppliquerCommande, as the transactional net table does. Every hook
// notes itself in Journal.
class TNetXiPupilles : public TNetXi {
    TLX_CLASS(TNetXiPupilles, TNetXi)
public:
    using TNetXi::TNetXi;

    static void CreerSerialisateurArticle(TClasseNetTable, const TypeOptionsArticles&,
                                          std::unique_ptr<TSerialiseurParametre>& ASerialiseur) {
        ASerialiseur = CreerSerialiseurParametre<TypePupilleStocke>();
    }

    void StockeVersMemoire(const void* AStocke, void* AMemoire, ComPtr<IResultat>& AResultat,
                           int32_t AGenre) override {
        const auto& s = *static_cast<const TypePupilleStocke*>(AStocke);
        auto& m = *static_cast<TypePupille*>(AMemoire);
        Journal.push_back(Format(u"StockeVersMemoire %d", AGenre));
        if (s.Nom == u"ABANDON") {
            AResultat = ComPtr<IResultat>(new TErreurAbandonLectureArticle(u"abandon"));
            return;
        }
        if (s.Age < 0) AResultat = ComPtr<IResultat>(new TErreur(u"Age négatif"));
        m.Ident = s.Ident;
        m.Nom = s.Nom;
        m.Age = s.Age;
    }
    void MemoireVersStocke(const void* AMemoire, void* AStocke, ComPtr<IResultat>&, uint32_t,
                           int32_t) override {
        const auto& m = *static_cast<const TypePupille*>(AMemoire);
        auto& s = *static_cast<TypePupilleStocke*>(AStocke);
        if (m.Nom == u"INCONVERTIBLE")
            throw EExceptionSerialisationArticle(ComPtr<IResultat>(new TErreur(u"Inconvertible")).get());
        s.Ident = m.Ident;
        s.Nom = m.Nom;
        s.Age = m.Age;
    }
    void EnregistrerModification(int32_t AGenre, uint32_t ANumero) override {
        Journal.push_back(Format(u"EnregistrerModification %d %d", AGenre, int32_t(ANumero)));
        if (Commandes) Commandes->emplace_back(new TCommandeModificationArticle(this, ANumero, AGenre));
    }
    void AvantOperation(int32_t AGenre, uint32_t ANumero, const void*) override {
        Journal.push_back(Format(u"AvantOperation %d %d", AGenre, int32_t(ANumero)));
    }
    void ApresOperation(int32_t AGenre, uint32_t ANumero) override {
        Journal.push_back(Format(u"ApresOperation %d %d", AGenre, int32_t(ANumero)));
    }
    void AvantModification(int32_t AGenre, uint32_t ANumero) override {
        Journal.push_back(Format(u"AvantModification %d %d", AGenre, int32_t(ANumero)));
    }
    void ApresModification(int32_t AGenre, uint32_t ANumero) override {
        Journal.push_back(Format(u"ApresModification %d %d", AGenre, int32_t(ANumero)));
    }
    void ApresLectureArticle(const void*, uint32_t ANumero, ComPtr<IResultat>& AResultat, void*) override {
        AResultat = nullptr;
        Journal.push_back(Format(u"ApresLectureArticle %d", int32_t(ANumero)));
    }
    void TraiterCommande(TCommandeModification* ACommande, ComPtr<IResultat>& AResultat) override {
        AResultat = nullptr;
        Journal.push_back(u"TraiterCommande " + ACommande->ClassName());
        auto* article = dynamic_cast<TCommandeModificationArticle*>(ACommande);
        if (!article) return;
        AppliquerCommande(article->GetArticleStocke()->Valeur(), article->GetGenre(), AResultat,
                          article->GetIdent());
    }

    std::vector<String> Journal;
    // When set, every journalled change also becomes an article command here.
    std::vector<std::unique_ptr<TCommandeModification>>* Commandes = nullptr;
};

// The pupils stored as they are in memory: their articles are read straight into their rows.
class TNetXiPupillesEnPlace : public TNetXiPupilles {
    TLX_CLASS(TNetXiPupillesEnPlace, TNetXiPupilles)
public:
    using TNetXiPupilles::TNetXiPupilles;
    static void CreerSerialisateurArticle(TClasseNetTable, const TypeOptionsArticles&,
                                          std::unique_ptr<TSerialiseurParametre>& ASerialiseur) {
        ASerialiseur = CreerSerialiseurParametre<TypePupille>();
    }
    bool ConversionIdentique() const override { return true; }
};

// A format whose files begin with the Word 5715 followed by a version byte; it frames the
// journal in CMD sections.
class TNetFormatterEssai : public TNetFormatter {
    TLX_CLASS(TNetFormatterEssai, TNetFormatter)
public:
    using TNetFormatter::TNetFormatter;
    static constexpr uint16_t Signature = 5715;

    bool CommandeSuivante() override { return EstDebutSection(u"CMD"); }
    void LireCommande(std::unique_ptr<TCommandeModification>& ACommande,
                      ComPtr<IResultat>& AResultat) override {
        AResultat = nullptr;
        LireSectionCommande(ACommande);
    }
    void EcrireCommande(TCommandeModification* ACommande, ComPtr<IResultat>& AResultat) override {
        AResultat = nullptr;
        EcrireSectionCommande(ACommande);
    }
    static bool Accepte(TClasseNetFormatter, uint16_t ASignature, const String&, IBinaryFormatter*) {
        return ASignature == Signature;
    }
    int32_t LireVersion(TypeVersion& AVersion, TypeProduitVeltrane& AProduit) override {
        TStream* flux = GetStream();
        const int64_t position = flux->Position();
        uint8_t entete[3] = {};
        flux->SetPosition(0);
        const bool lu = flux->Read(entete, 3) == 3;
        flux->SetPosition(position);
        if (!lu) return -1;
        AVersion = TypeVersion{entete[2]};
        AProduit = PVQ_BRIVEL;
        return 1;
    }
    static TypeProduitVeltrane GetProduitEcriture(TClasseNetFormatter) { return PVQ_BRIVEL; }
};

// An older format: accepts only files of the extension ".old", whatever their first Word.
class TNetFormatterAncien : public TNetFormatter {
    TLX_CLASS(TNetFormatterAncien, TNetFormatter)
public:
    using TNetFormatter::TNetFormatter;
    static bool Accepte(TClasseNetFormatter, uint16_t ASignature, const String& AExtension,
                        IBinaryFormatter*) {
        SignatureVue = ASignature;
        return AExtension == u".old";
    }
    static TEncoding* GetEncodageParDefaut(TClasseNetFormatter) { return TEncoding::Default(); }
    static TypeProduitVeltrane GetProduitEcriture(TClasseNetFormatter) { return PVQ_TLX; }

    static inline int32_t SignatureVue = -1;
};

namespace net_essai {

// One entry of a block: the canary and the stored record.
inline Octets& Entree(Octets& AOctets, uint32_t AIdent, std::string_view ANom, int32_t AAge) {
    return AOctets.U32(TNetXi::CanariArticle).U32(AIdent).Chaine(ANom).I32(AAge);
}

// A pupil table and its net table over the test base.
struct TCouple {
    explicit TCouple(TNetBaseEssai* ABase, INotificationModificationBase* ANotification = nullptr)
        : Table(std::make_unique<TXiPupilles>()),
          Net(std::make_unique<TNetXiPupilles>(ABase, TypeVersion{1, 0}, ANotification, u"ELEVES",
                                               Table.get(), nullptr)) {}

    TBytes Ecrire() {
        TMemoryStream flux;
        TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
        Net->Serialiser(&f, &TFSComplet::ClassInfo);
        return Contenu(flux);
    }
    void Lire(const TBytes& AOctets) {
        TPointerStream flux(AOctets.data(), int64_t(AOctets.size()));
        TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
        Net->Deserialiser(&f, &TFSComplet::ClassInfo);
    }
    // The names of the articles, in number order.
    std::vector<String> Noms() const {
        std::vector<String> noms;
        for (uint32_t n : *Table) noms.push_back(Table->Lire(n).Nom);
        return noms;
    }

    std::unique_ptr<TXiPupilles> Table; // outlives its net table
    std::unique_ptr<TNetXiPupilles> Net;
};

} // namespace net_essai

class TListeFormatsEssai : public TListeNetFormatterClass {
    TLX_CLASS(TListeFormatsEssai, TListeNetFormatterClass)
public:
    void DeclarerClasses() override {
        FClasseCourante = &TNetFormatterEssai::ClassInfo;
        FClasses = {&TNetFormatterEssai::ClassInfo, &TNetFormatterAncien::ClassInfo};
    }
};

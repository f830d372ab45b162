#include "storage/NetParametresBrv_ArticlesSupprimesKelvora.h"

#include "data/persistence/CommandeModificationArticle.h"
#include "data/persistence/NetBase.h"
#include "data/persistence/NetXi.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/FormatSerialisation.h"

TLX_CLASS_IMPL(TNetArticlesSupprimes)

namespace {

struct TInitialisationArticlesSupprimes {
    TInitialisationArticlesSupprimes() { TNetArticlesSupprimes::ClassInfo.DeclarerMetaInfoClasse(); }
} g_initialisationArticlesSupprimes;

// The least a table takes (its name's length, its count) and an article (version, ident, size).
constexpr int64_t kOctetsMinTable = 8;
constexpr int64_t kOctetsMinArticle = 9;

[[noreturn]] void LectureImpossible(const String& ARaison) {
    throw EReadError(Format(u"%s : %s", rtl_messages::SReadError, ARaison));
}

// What the formatter's stream still holds; unknown: no bound.
int64_t OctetsRestants(IFormatter* AFormateur) {
    TStream* flux = AFormateur->GetStream();
    return flux ? flux->Size() - flux->Position() : INT64_MAX;
}

} // namespace

TNetArticlesSupprimes::TNetArticlesSupprimes(bool AvecComptageReferences)
    : TObjetSerialisable(AvecComptageReferences) {}

TNetArticlesSupprimes::TNetArticlesSupprimes(TNetBase* ANetBase, bool AvecComptageReferences)
    : TObjetSerialisable(AvecComptageReferences), FNetBase(ANetBase) {}

TNetArticlesSupprimes::~TNetArticlesSupprimes() = default;

void TNetArticlesSupprimes::Ajouter(TNetXi* ANetTable, uint32_t ANumero) {
    FTables[ANetTable->NomDonnee()].push_back(std::make_unique<TArticleNetXiSerialise>(ANetTable, ANumero));
}

void TNetArticlesSupprimes::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TObjetSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->WriteInteger(int32_t(FTables.size()));
    for (const auto& [nom, articles] : FTables) {
        AFormateur->WriteString(nom);
        AFormateur->WriteInteger(int32_t(articles.size()));
        for (const auto& article : articles) article->Serialiser(AFormateur, &TFSComplet::ClassInfo);
    }
}

void TNetArticlesSupprimes::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    FTables.clear();
    TObjetSerialisable::Deserialiser(AFormateur, AFormat);
    TNetBase* base = FNetBase;
    if (!base)
        if (ComPtr<IContexteSerialisation> contexte = AFormateur->GetContexte()) {
            try {
                base = dynamic_cast<TNetBase*>(contexte->GetObjet(TNetBase::SNomContexte));
            } catch (const EListError&) {
            }
        }
    int32_t nombreTables = 0;
    AFormateur->ReadInteger(nombreTables);
    if (nombreTables > 0 && int64_t(nombreTables) * kOctetsMinTable > OctetsRestants(AFormateur))
        LectureImpossible(Format(u"%d tables annoncées", nombreTables));
    for (int32_t t = 0; t < nombreTables; ++t) {
        String nom;
        AFormateur->ReadString(nom);
        TCustomNetDonnee* donnee = base ? base->GetNetDonneeParNom(nom) : nullptr;
        if (!donnee) LectureImpossible(Format(u"table inconnue %s", nom));
        auto* table = dynamic_cast<TNetXi*>(donnee);
        if (!table) throw EInvalidCast(rtl_messages::SInvalidCast);
        int32_t nombreArticles = 0;
        AFormateur->ReadInteger(nombreArticles);
        if (nombreArticles > 0 && int64_t(nombreArticles) * kOctetsMinArticle > OctetsRestants(AFormateur))
            LectureImpossible(Format(u"%d articles annoncés pour %s", nombreArticles, nom));
        TListeArticlesASupprimer articles;
        for (int32_t a = 0; a < nombreArticles; ++a) {
            auto article = std::make_unique<TArticleNetXiSerialise>(table);
            article->Deserialiser(AFormateur, &TFSComplet::ClassInfo);
            articles.push_back(std::move(article));
        }
        FTables[nom] = std::move(articles);
    }
}

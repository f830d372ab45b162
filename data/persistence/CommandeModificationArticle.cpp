#include "data/persistence/CommandeModificationArticle.h"

#include "data/persistence/NetFormatter.h"
#include "data/persistence/NetXi.h"
#include "foundation/objects/ConversionObjet.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"

#include <cstring>

TLX_CLASS_IMPL(TArticleNetXiSerialise)
TLX_CLASS_IMPL(TCommandeModificationArticle)

namespace {
// Commands can be read from the start.
struct TInitialisationCommandeModificationArticle {
    TInitialisationCommandeModificationArticle() { TCommandeModificationArticle::ClassInfo.DeclarerMetaInfoClasse(); }
} g_initialisationCommandeModificationArticle;

constexpr TGUID GuidAliasMA = TGUID::Parse("{51FE3DCF-49BA-482C-843B-55AB0950D83A}");
} // namespace

// TArticleNetXiSerialise ------------------------------------------------------------------------

TArticleNetXiSerialise::TArticleNetXiSerialise(bool) : TObjetSerialisable(false) {}

TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi* ANetTable)
    : TObjetSerialisable(false), FNetTable(ANetTable) {
    // Unnamed: nobody asks an article's container for a name, and a copy of the table's class
    // name for every journaled change costs an allocation.
    if (FNetTable) FConteneur = FNetTable->Serialiseur()->CreerConteneur(String());
}

TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi* ANetTable, uint32_t ANumero, bool AConteneurPrete)
    : TObjetSerialisable(false), FNetTable(ANetTable) {
    if (!FNetTable) return;
    if (AConteneurPrete) {
        FConteneur = FNetTable->PreterConteneurCommande();
        FConteneurPrete = true;
    } else {
        FConteneur = FNetTable->Serialiseur()->CreerConteneur(String());
    }
    FNetTable->PreparerArticleStocke(ANumero, FIdent, FConteneur.get());
}

TArticleNetXiSerialise::~TArticleNetXiSerialise() {
    if (FConteneurPrete) FNetTable->RendreConteneurCommande(std::move(FConteneur));
}

void TArticleNetXiSerialise::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    if (AFormat == &TFSComplet::ClassInfo) AFormateur->WriteByte(0); // the complete form's version
    AFormateur->WriteCardinal(FIdent);
    AFormateur->WriteInteger(FNetTable ? FNetTable->Serialiseur()->GetTaille() : 0);
    if (FNetTable) FNetTable->EcrireArticleStocke(AFormateur, FConteneur.get());
}

void TArticleNetXiSerialise::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    if (AFormat == &TFSComplet::ClassInfo) {
        uint8_t version = 0;
        AFormateur->ReadByte(version);
    }
    AFormateur->ReadCardinal(FIdent);
    int32_t taille = 0;
    AFormateur->ReadInteger(taille);
    if (FNetTable) FNetTable->LireArticleStocke(AFormateur, FConteneur.get());
}

// TCommandeModificationArticle ------------------------------------------------------------------

TCommandeModificationArticle::TCommandeModificationArticle(bool AvecComptageReferences)
    : TCommandeModification(AvecComptageReferences) {}

TCommandeModificationArticle::TCommandeModificationArticle(TNetXi* ANetTable, uint32_t ANumero,
                                                           int32_t AGenre, bool AConteneurPrete)
    : TCommandeModification(ANetTable,
                            TypeActionsCommandeSerialisee{ACS_EcritureDansFichier, ACS_DiffusionClient}),
      FGenre(uint8_t(AGenre & 0x7F)),
      FArticle(std::in_place, ANetTable, ANumero, AConteneurPrete) {}

TCommandeModificationArticle::~TCommandeModificationArticle() = default;

ComPtr<IMetaInfo> TCommandeModificationArticle::GetMetaInfoAlias(TClasseCommandeModification) {
    return TSingletonMetaInfo::GetMetaInfo(GuidAliasMA, u"MA");
}

TNetXi* TCommandeModificationArticle::NetTable() const {
    return dynamic_cast<TNetXi*>(NetDonnee());
}

void TCommandeModificationArticle::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    inherited::Serialiser(AFormateur, AFormat);
    Decoder();
    AFormateur->WriteInteger(FGenre);
    // Over a formatter that writes its values bare into a memory stream (a commit's section),
    // the article goes straight behind its size, filled in once known: the bytes of a stream
    // of its own copied in, without that stream and its copy.
    // A net formatter (the journal's) is a binary one: one cast finds either.
    TObject* objet = FArticle && !FFlux ? ObjetDe(AFormateur) : nullptr;
    TNetFormatter* net = objet ? ConversionObjet<TNetFormatter>(objet) : nullptr;
    TBinaryFormatter* simple = net ? net : objet ? ConversionObjet<TBinaryFormatter>(objet) : nullptr;
    if (TMemoryStream* sortie = simple ? simple->FluxEcritureEnPlace() : nullptr) {
        const int64_t place = sortie->Position();
        const int32_t zero = 0;
        if (!sortie->EcrireEnPlace(&zero, sizeof zero)) sortie->WriteBuffer(&zero, sizeof zero);
        if (net) {
            // A net formatter writes values as the binary formatter does (its own are the
            // sections): the article's bytes are those of a formatter of their own, without one
            // made for every change.
            FArticle->Serialiser(AFormateur, AFormat);
        } else {
            TBinaryFormatter imbrique(AFormateur->GetEncoding(), true, sortie, false);
            FArticle->Serialiser(&imbrique, AFormat);
        }
        const int64_t taille = sortie->Position() - place - int64_t(sizeof zero);
        if (taille > INT32_MAX) throw EWriteError(rtl_messages::SWriteError);
        // Over the zero it wrote, in the stream's memory (the position stays at the end).
        const int32_t n = int32_t(taille);
        std::memcpy(static_cast<uint8_t*>(sortie->Memory()) + place, &n, sizeof n);
        return;
    }
    auto binaire = Supports<IBinaryFormatter>(AFormateur);
    if (!binaire) throw EWriteError(rtl_messages::SWriteError);
    if (FFlux) { // read, and not decodable here: the bytes as they came
        binaire->WriteStream(FFlux.get());
        return;
    }
    TMemoryStream flux;
    {
        TBinaryFormatter imbrique(AFormateur->GetEncoding(), true, &flux, false);
        if (FArticle) FArticle->Serialiser(&imbrique, AFormat);
    }
    binaire->WriteStream(&flux);
}

void TCommandeModificationArticle::Deserialiser(IFormatter* AFormateur,
                                                TypeClasseFormatSerialisation AFormat) {
    inherited::Deserialiser(AFormateur, AFormat);
    int32_t genre = 0;
    AFormateur->ReadInteger(genre);
    FGenre = uint8_t(genre & 0x7F);
    auto binaire = Supports<IBinaryFormatter>(AFormateur);
    if (!binaire) throw EReadError(rtl_messages::SReadError);
    FArticle.reset();
    FFlux = std::make_unique<TMemoryStream>();
    binaire->ReadStream(FFlux.get());
    FEncodage = AFormateur->GetEncoding();
}

void TCommandeModificationArticle::Decoder() {
    if (!FFlux || !NetTable()) return;
    // Kept only once decoded whole: a failure leaves the bytes as they came.
    try {
        FArticle.emplace(NetTable());
        FFlux->SetPosition(0);
        TBinaryFormatter formateur(FEncodage, true, FFlux.get(), false);
        FArticle->Deserialiser(&formateur, &TFSFichierCommandes::ClassInfo);
    } catch (...) {
        FArticle.reset();
        throw;
    }
    FFlux.reset();
}

int32_t TCommandeModificationArticle::GetGenre() {
    Decoder();
    return FGenre;
}

uint32_t TCommandeModificationArticle::GetIdent() {
    Decoder();
    return FArticle ? FArticle->Ident() : 0;
}

TConteneurParametre* TCommandeModificationArticle::GetArticleStocke() {
    Decoder();
    return FArticle ? FArticle->Conteneur() : nullptr;
}

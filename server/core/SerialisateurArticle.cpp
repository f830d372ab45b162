#include "server/core/SerialisateurArticle.h"

#include "data/persistence/NetXi.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/ContexteSerialisation.h"

TLX_CLASS_IMPL(TSerialisateurArticle)

namespace {

struct TDeclarationSerialisateurArticle {
    TDeclarationSerialisateurArticle() { TSerialisateurArticle::ClassInfo.DeclarerMetaInfoClasse(); }
} g_declarationSerialisateurArticle;

} // namespace

TSerialisateurArticle::TSerialisateurArticle(TXi* ATable)
    : TSerialisateurParametreRaw(int32_t(ATable->InfosArticle().TailleRecord), ATable->InfosArticle().TailleRecord),
      FTable(ATable) {}

void TSerialisateurArticle::CopierMemoire(const void* ASource, void* ADestination, bool) {
    FTable->InfosArticle().Copier(ASource, ADestination);
}

void TSerialisateurArticle::ReinitialiserMemoire(void* AValeur, bool) {
    FTable->EffacerRecord(AValeur, true);
}

String TSerialisateurArticle::NomNetTable() const {
    if (FNetTable) return FNetTable->NomDonnee();
    if (auto* table = dynamic_cast<TXiClientServeur_*>(FTable)) {
        ComPtr<IPersistanceXi> persistance;
        table->GetGestionnaireOperations(persistance);
        if (persistance) return persistance->GetNom();
    }
    return FNom;
}

TNetXi* TSerialisateurArticle::NetTable(IFormatter* AFormateur) {
    if (FNetTable) return FNetTable;
    if (auto* table = dynamic_cast<TXiClientServeur_*>(FTable)) {
        ComPtr<IPersistanceXi> persistance;
        table->GetGestionnaireOperations(persistance);
        if ((FNetTable = ObjetDe<TNetXi>(persistance.get()))) return FNetTable;
    }
    ComPtr<IContexteSerialisation> contexte = AFormateur ? AFormateur->GetContexte() : nullptr;
    TObject* objet = contexte ? contexte->GetObjet(NomNetTable()) : nullptr;
    FNetTable = dynamic_cast<TNetXi*>(objet);
    if (!FNetTable) throw EInvalidCast(Format(u"Table réseau \"%s\" inconnue", NomNetTable()));
    return FNetTable;
}

void TSerialisateurArticle::EcrireValeur(const void* AValeur, IFormatter* AFormateur, bool) {
    NetTable(AFormateur)->EcrireArticleDepuisRecord(AValeur, AFormateur);
}

void TSerialisateurArticle::LireValeur(void* AValeur, IFormatter* AFormateur, bool) {
    NetTable(AFormateur)->LireArticleDansRecord(AValeur, AFormateur);
}

void TSerialisateurArticle::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreRaw::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(NomNetTable());
}

void TSerialisateurArticle::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreRaw::Deserialiser(AFormateur, AFormat);
    AFormateur->ReadString(FNom);
    FNetTable = nullptr;
    NetTable(AFormateur);
    FTable = FNetTable->Table();
}

void TSerialisateurArticle::TracerElements(IFormatter* AFormateur) {
    TSerialisateurParametreRaw::TracerElements(AFormateur);
    AFormateur->BeginWriteSection(u"NomNetTable");
    AFormateur->WriteString(NomNetTable());
    AFormateur->EndWriteSection();
}

void DeclarerSerialisateurArticle(IInfoServiceInvocable* AInfo, const String& AMethode, const String& AChemin,
                                  TXi* ATable) {
    TInfoMethodeServiceInvocable* methode = AInfo->GetInfoMethodeDeNom(AMethode);
    if (!methode) throw Exception(Format(u"Méthode \"%s\" inconnue", AMethode));
    ComPtr<TSerialisateurArticle> serialisateur(new TSerialisateurArticle(ATable));
    if (auto* ancien = ObjetDe<TSerialisateurParametre>(methode->GetSerialisateurParametre(AChemin).get()))
        serialisateur->ReprendreTypeValeur(*ancien);
    methode->SetSerialisateurParametre(AChemin, serialisateur.get());
}

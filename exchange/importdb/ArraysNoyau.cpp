// The typed arrays of the import kernel, and the value-type methods and parameters of its own
// element types (article references, base-and-table pairs).

#include "exchange/importdb/ArrayOfBaseEtTable.h"
#include "exchange/importdb/ArrayOfBooleen.h"
#include "exchange/importdb/ArrayOfDateTime.h"
#include "exchange/importdb/ArrayOfDuree.h"
#include "exchange/importdb/ArrayOfInt64.h"
#include "exchange/importdb/ArrayOfInteger.h"
#include "exchange/importdb/ArrayOfInterface.h"
#include "exchange/importdb/ArrayOfObject.h"
#include "exchange/importdb/ArrayOfReal.h"
#include "exchange/importdb/ArrayOfReferenceArticle.h"
#include "exchange/importdb/ArrayOfSingle.h"
#include "exchange/importdb/Base.h"
#include "exchange/importdb/CustomChamp.h"
#include "exchange/importdb/Table.h"
#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/serialisation/Parametres.h"

#include <memory>

TLX_CLASS_IMPL(TArrayOfInteger)
TLX_CLASS_IMPL(TArrayOfObject)
TLX_CLASS_IMPL(TArrayOfBooleen)
TLX_CLASS_IMPL(TArrayOfInterface)
TLX_CLASS_IMPL(TArrayOfReferenceArticle)
TLX_CLASS_IMPL(TArrayOfBaseEtTable)
TLX_CLASS_IMPL(TArrayOfDuree)
TLX_CLASS_IMPL(TArrayOfInt64)
TLX_CLASS_IMPL(TArrayOfReal)
TLX_CLASS_IMPL(TArrayOfSingle)
TLX_CLASS_IMPL(TArrayOfDateTime)
TLX_CLASS_IMPL(TMethodesReferenceArticle)
TLX_CLASS_IMPL(TParametreReferenceArticle)
TLX_CLASS_IMPL(TMethodesBaseEtTable)
TLX_CLASS_IMPL(TParametreBaseEtTable)

namespace {

// Each element type names its array and parameter classes from the program's start, so that
// they are found by the names written in streams.
struct TInitialisationArraysNoyau {
    TInitialisationArraysNoyau() {
        for (TClasseArray classe :
             {&TArrayOfInteger::ClassInfo, &TArrayOfObject::ClassInfo, &TArrayOfBooleen::ClassInfo,
              &TArrayOfInterface::ClassInfo, &TArrayOfReferenceArticle::ClassInfo,
              &TArrayOfBaseEtTable::ClassInfo, &TArrayOfDuree::ClassInfo, &TArrayOfInt64::ClassInfo,
              &TArrayOfReal::ClassInfo, &TArrayOfSingle::ClassInfo, &TArrayOfDateTime::ClassInfo})
            classe->DeclarerMetaInfoClasse();
        for (TClasseParametre classe :
             {&TParametreReferenceArticle::ClassInfo, &TParametreBaseEtTable::ClassInfo})
            classe->DeclarerMetaInfoClasse();
    }
} g_initialisationArraysNoyau;

template <class T>
TypeResultatComparaison ComparerNoyau(T A, T B) {
    return A < B ? -1 : B < A ? 1 : 0;
}

} // namespace

// TArrayOfObject ------------------------------------------------------------------------------

void TArrayOfObject::Assign(TCustomArray* ASource) {
    if (ASource && ASource != this && ASource->LibererElements)
        throw EInvalidOperation(
            u"TArrayOfObject.Assign : un tableau qui libère ses objets ne peut être copié");
    _ARRAY_Classe::Assign(ASource);
}

void TArrayOfObject::DeserialiserElement(int32_t AIndice, IFormatter* AFormateur,
                                         TypeClasseFormatSerialisation AFormat) {
    LibererElements = true;
    _ARRAY_Classe::DeserialiserElement(AIndice, AFormateur, AFormat);
}

// TArrayOfInterface ---------------------------------------------------------------------------

TArrayOfInterface::~TArrayOfInterface() {
    Vider();
    for (TObject* objet : FObjetsLus) delete objet;
}

void TArrayOfInterface::DeserialiserElement(int32_t AIndice, IFormatter* AFormateur,
                                            TypeClasseFormatSerialisation AFormat) {
    _ARRAY_Classe::DeserialiserElement(AIndice, AFormateur, AFormat);
    const ComPtr<IInterface> lu = GetElement(AIndice);
    TObject* objet = ObjetDe(lu.get());
    auto* interfacable = dynamic_cast<TObjetInterfacable*>(objet);
    if (objet && !(interfacable && interfacable->AvecComptageReferences())) FObjetsLus.push_back(objet);
}

// TArrayOfBaseEtTable -------------------------------------------------------------------------

TArrayOfBaseEtTable::~TArrayOfBaseEtTable() {
    Vider();
    for (TObject* objet : FObjetsLus) delete objet;
}

void TArrayOfBaseEtTable::DeserialiserElement(int32_t AIndice, IFormatter* AFormateur,
                                              TypeClasseFormatSerialisation AFormat) {
    _ARRAY_Classe::DeserialiserElement(AIndice, AFormateur, AFormat);
    const TypeBaseEtTable paire = GetElement(AIndice);
    if (paire.Base) FObjetsLus.push_back(paire.Base);
    if (paire.Table) FObjetsLus.push_back(paire.Table);
}

// Article references --------------------------------------------------------------------------

void TMethodesReferenceArticle::Vider(TypeReferenceArticle& AValeur, bool) {
    AValeur = ReferenceArticleNulle;
}

bool TMethodesReferenceArticle::EstValeurNulle(const TypeReferenceArticle& AValeur) {
    return EstReferenceNulle(AValeur);
}

TypeResultatComparaison TMethodesReferenceArticle::Comparer(const TypeReferenceArticle& AValeur1,
                                                            const TypeReferenceArticle& AValeur2,
                                                            int32_t AMode, TObject* AParam) {
    TypeResultatComparaison resultat;
    if (!AParam) {
        // Tables by identity (a fixed order for the run), then external indices.
        resultat = ComparerNoyau(reinterpret_cast<uintptr_t>(AValeur1.TableArticle),
                                 reinterpret_cast<uintptr_t>(AValeur2.TableArticle));
        if (resultat == 0) resultat = ComparerNoyau(AValeur1.IndiceArticle, AValeur2.IndiceArticle);
    } else {
        auto* parametre = dynamic_cast<TParametreInteger*>(AParam);
        auto* table1 = dynamic_cast<TCustomTable*>(AValeur1.TableArticle);
        auto* table2 = dynamic_cast<TCustomTable*>(AValeur2.TableArticle);
        if (!parametre || !table1 || !table2) throw EInvalidCast(rtl_messages::SInvalidCast);
        const int32_t numero = parametre->GetValeur();
        TCustomChamp* champ1 = table1->GetChamp(numero);
        TCustomChamp* champ2 = table2->GetChamp(numero);
        if (champ1->ClassType() != champ2->ClassType()) throw EInvalidCast(rtl_messages::SInvalidCast);
        resultat = champ2->ComparerValeur(champ1, AValeur1.IndiceArticle, AValeur2.IndiceArticle, 0, nullptr);
    }
    return AppliquerModeComparaison(resultat, AMode);
}

String TMethodesReferenceArticle::Tracer(const TypeReferenceArticle& AValeur, bool,
                                         TCustomTraceur* ATraceur) {
    TCustomTraceur* traceur = ATraceur ? ATraceur : TTraceurParDefaut::TraceurParDefaut();
    String texte = traceur->TracerDebutParagraphe(u"Donnee", u"TypeReferenceArticle");
    texte += TMethodesInteger::Tracer(AValeur.IndiceArticle, false, traceur);
    texte += TMethodesObject::Tracer(AValeur.TableArticle, false, traceur);
    return texte + traceur->TracerFinParagraphe(u"Donnee");
}

void TMethodesReferenceArticle::Serialiser(const TypeReferenceArticle&, IFormatter*,
                                           TypeClasseFormatSerialisation) {}

TypeReferenceArticle TMethodesReferenceArticle::Deserialiser(IFormatter*, TypeClasseFormatSerialisation) {
    return ReferenceArticleNulle;
}

ComPtr<IMetaInfo> TMethodesReferenceArticle::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{D8E64716-26DA-4026-8782-E98DC167BD70}"),
                                           u"TypeReferenceArticle");
}

// Base-and-table pairs ------------------------------------------------------------------------

void TMethodesBaseEtTable::Vider(TypeBaseEtTable& AValeur, bool) {
    AValeur = {};
}

bool TMethodesBaseEtTable::EstValeurNulle(const TypeBaseEtTable&) {
    return false;
}

// Bases are not comparable objects: the object comparison comes down to their identity, which
// is taken directly (tables leave the referential while the process ends, when the comparable
// protocol can no longer be asked).
TypeResultatComparaison TMethodesBaseEtTable::Comparer(const TypeBaseEtTable& AValeur1,
                                                       const TypeBaseEtTable& AValeur2, int32_t AMode,
                                                       TObject*) {
    return AppliquerModeComparaison(
        ComparerNoyau(reinterpret_cast<uintptr_t>(AValeur1.Base), reinterpret_cast<uintptr_t>(AValeur2.Base)),
        AMode);
}

String TMethodesBaseEtTable::Tracer(const TypeBaseEtTable& AValeur, bool, TCustomTraceur* ATraceur) {
    TCustomTraceur* traceur = ATraceur ? ATraceur : TTraceurParDefaut::TraceurParDefaut();
    String texte = traceur->TracerDebutParagraphe(u"Donnee", u"TypeBaseEtTable");
    texte +=
        traceur->TracerAttribut(u"Base", AValeur.Base ? AValeur.Base->DescriptionTrace() : String(u"NIL"));
    String table = u"NIL";
    if (auto* t = dynamic_cast<TCustomTable*>(AValeur.Table))
        table = Format(u"%s de %s", t->ClassName(), String(t->ClasseArticle()->Name));
    texte += traceur->TracerAttribut(u"Table", table);
    return texte + traceur->TracerFinParagraphe(u"Donnee");
}

void TMethodesBaseEtTable::Serialiser(const TypeBaseEtTable& AValeur, IFormatter* AFormateur,
                                      TypeClasseFormatSerialisation AFormat) {
    AFormateur->WriteObject(AValeur.Base, AFormat);
    // A kernel table has no serialised form: it is written as none rather than as nothing,
    // which would leave the stream unreadable.
    TObject* table =
        AValeur.Table && SupportsObjet<IAvecMetaInfoClasse>(AValeur.Table) ? AValeur.Table : nullptr;
    AFormateur->WriteObject(table, AFormat);
}

TypeBaseEtTable TMethodesBaseEtTable::Deserialiser(IFormatter* AFormateur,
                                                   TypeClasseFormatSerialisation AFormat) {
    std::unique_ptr<TObject> base(AFormateur->ReadObject(AFormat));
    std::unique_ptr<TObject> table(AFormateur->ReadObject(AFormat));
    if ((base && !dynamic_cast<TBase*>(base.get())) || (table && !dynamic_cast<TCustomTable*>(table.get())))
        throw EInvalidCast(rtl_messages::SInvalidCast);
    return {static_cast<TBase*>(base.release()), table.release()};
}

ComPtr<IMetaInfo> TMethodesBaseEtTable::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{0AEA4B07-197B-4D95-B0FB-40B4855818AD}"),
                                           u"TypeBaseEtTable");
}

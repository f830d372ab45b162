#pragma once
// What the conversions of the stored tables of the school base share beyond references:
//
//   - the errors of a conversion that names its stored table rather than a reference:
//       reading  "Erreur conversion déserialisation <stored name> (<net class name>)"
//       writing  "Erreur conversion sérialisation <stored name>"
//   - the abandon of an article that an older layout drops without error;
//   - a warning of a read (a translation met twice when a journal replays a creation);
//   - the predefined row of a reference list, found by its origin or by its key, made unless
//     only looking, each row's failure kept to that row;
//   - the labels compared as the older layouts compare them (ignoring case in the user's
//     locale);
//   - a change of a post-read conversion in a transaction of its own.

#include "data/persistence/NetXi.h"
#include "data/xi/BaseXi.h"
#include "data/xi/XiTypes.h"
#include "foundation/objects/ConversionObjet.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/text/ChaineCourte.h"
#include "storage/ReferencesStockees.h"
#include "tables/pattern/TablePattern.h"

#include <functional>
#include <initializer_list>

class TBaseXiBrv;
class TDictionnaireConvertisseurs;
class TNetBase;

// The detail under the table's reading heading.
void ErreurDeserialisationNet(TNetXi* ANetTable, ComPtr<IResultat>& AErreur, const String& ADetail);
// The detail under the table's writing heading.
void ErreurSerialisationNet(TNetXi* ANetTable, ComPtr<IResultat>& AErreur, const String& ADetail);
// The article is dropped without error (whatever AErreur held).
void AbandonnerLectureArticle(ComPtr<IResultat>& AErreur);
// The translation of the old value by the translator of that name; 0 without a dictionary or
// without a translator of that name.
uint32_t TranslaterLecture(TNetXi* ANetTable, const String& ANom, uint32_t AAncien);

// A result of a read that is no error: its message only.
class TAvertissementLecture : public TResultat {
    TLX_CLASS(TAvertissementLecture, TResultat)
public:
    explicit TAvertissementLecture(bool AvecComptageReferences = true) : TResultat(AvecComptageReferences) {}
    explicit TAvertissementLecture(String AMessage) : TResultat(true), FMessage(std::move(AMessage)) {}

    void GetLibelle(String& ALibelle) override { ALibelle = FMessage; }
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    String FMessage;
};

// The translation of the old value by the translator of that name, unless the old value is
// translated already: the first translation is kept and a warning (no error) joins the article's
// result. Nothing without a dictionary or a translator of that name.
void AjouterTranslationLecture(TNetXi* ANetTable, const String& ANom, uint32_t AAncien, uint32_t ANouveau,
                               ComPtr<IResultat>& AErreur);

// The table of that class in the net table's base; nil when none. Cast as ConversionObjet casts
// (once per class of table): a conversion asks it for each reference of each record.
template <class T>
T* TableDeBase(TNetXi* ANetTable) {
    TBaseXi* base = ANetTable->BaseXi();
    return base ? ConversionObjet<T>(base->GetTableDeClasse(ClassOf<T>())) : nullptr;
}

// The school base a base is; nil for another kind of base or none. Cast as ConversionObjet casts.
TBaseXiBrv* BaseXiBrvDe(TBaseXi* ABase);

// The temporary table of that class in the base, added when it has none yet: the readers of
// older tables that only hand their rows on read into it, and it is never written (a base reads
// several files in its life; the table is emptied with the others before each).
void AjouterTableTemporaire(TNetBase* ANetBase, TClass AClasseXi, TXiClientServeur_* (*ACreer)());
template <class X>
void AjouterTableTemporaire(TNetBase* ANetBase) {
    AjouterTableTemporaire(ANetBase, ClassOf<X>(), []() -> TXiClientServeur_* { return new X; });
}

// A reference of the net table's rows read from its stored ident, or written as its ident
// (storage/ReferencesStockees.h), the net table's table calling.
inline uint32_t LireReference(TNetXi* ANetTable, TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire,
                              ComPtr<IResultat>& AErreur) {
    return ArticleDepuisIdentStocke(ATable, AIdent, AObligatoire, ANetTable->Table(), AErreur);
}
inline uint32_t EcrireReference(TNetXi* ANetTable, TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire,
                                ComPtr<IResultat>& AErreur) {
    return IdentStockeDepuisArticle(ATable, ANumero, AObligatoire, ANetTable->Table(), AErreur);
}

// The text of a stored string or short string (cut to its capacity).
inline String TexteStocke(const String& ATexte) {
    return ATexte;
}
template <uint16_t N>
String TexteStocke(const TypeChaineCourte<N>& ATexte) {
    return String(ATexte.Vue());
}

// Equal ignoring case in the user's locale.
bool LibellesEgaux(StringView A, StringView B);
// The index of the first of the texts equal to the label (LibellesEgaux); -1 when none.
int32_t RangLibelle(StringView ALibelle, std::initializer_list<StringView> ATextes);

// The predefined row of a reference list as its manager of initial articles finds or makes it:
// the row of that origin; else the row AIndexCle finds for the model, or (unless only looking)
// the model created with the origin; a row found by its key takes the origin unless only
// looking, or also then with AMarquerEnRecherche. A refusal stays with this row: 0 when none,
// the found row as it was when its origin could not be written.
template <class T, class E>
uint32_t TrouverOuCreerPredefini(TXiClientServeur<T>& ATable, TIndexComparaison<T>* AIndexOrigine,
                                 TIndexComparaison<T>* AIndexCle, const T& AModele, E AOrigine,
                                 bool ARechercheSeule, bool AMarquerEnRecherche) {
    uint32_t numero = ChercherParOrigine(AIndexOrigine, AOrigine);
    if (numero != 0) return numero;
    numero = AIndexCle ? AIndexCle->Chercher(AModele) : 0;
    if (numero == 0) {
        if (ARechercheSeule) return 0;
        try {
            T ligne = AModele;
            ligne.OrigineCreation = AOrigine;
            return ATable.CreerArticle(ligne);
        } catch (const Exception&) {
            return 0;
        }
    }
    if (ARechercheSeule && !AMarquerEnRecherche) return numero;
    try {
        T ligne;
        if (ATable.TryLireArticle(numero, ligne)) {
            ligne.OrigineCreation = AOrigine;
            ATable.ModifierArticle(numero, ligne);
        }
    } catch (const Exception&) {
    }
    return numero;
}

// AOperation in a transaction of its own on the base (directly when the base has no transaction
// manager): validated when it ends, abandoned when it raises an Exception, which is swallowed so
// that a post-read conversion goes on with its next row. False when it raised.
bool ExecuterDansTransactionPropre(TBaseXi* ABaseXi, const std::function<void()>& AOperation);

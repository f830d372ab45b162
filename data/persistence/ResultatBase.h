#pragma once
// Base results: the refusals of operations on articles, with the texts users are shown.
// Raising one gives an EResultatAnnulation when it is a cancellation, else an EResultat.
//
//     return ComPtr<IResultat>(new TResultatBaseCreationImpossible(this, NomDonnee(), texteIndex));
//
// Serialised forms: those of TResultat; TResultatBaseInfosIndex and its descendants add the
// index text (String). The net table is not written: a result read back has none.

#include "foundation/serialisation/Erreur.h"

class TCustomNetTable;

struct IBaseArticleInexistant : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{18E9E90D-6C63-4DB9-88D5-C1ED6D305809}");
};

class TResultatBase : public TErreur_ {
    TLX_CLASS(TResultatBase, TErreur_)
public:
    using TErreur_::TErreur_;
};

// A refusal on a net table.
class TResultatBaseOperationTable : public TResultatBase {
    TLX_CLASS(TResultatBaseOperationTable, TResultatBase)
public:
    explicit TResultatBaseOperationTable(bool AvecComptageReferences = true)
        : TResultatBase(AvecComptageReferences) {}
    // ANetTable is not owned and may be null; its block name is taken now, as the result may
    // outlive it.
    TResultatBaseOperationTable(TCustomNetTable* ANetTable, String ANomDonnee)
        : TResultatBase(true), FNetTable(ANetTable), FNomDonnee(std::move(ANomDonnee)) {}

    TCustomNetTable* NetTable() const { return FNetTable; }
    // The table's block name, "???" without a table.
    String NomBloc() const;

private:
    TCustomNetTable* FNetTable = nullptr;
    String FNomDonnee;
};

class TResultatBaseArticleInexistant : public TResultatBaseOperationTable,
                                       public virtual IBaseArticleInexistant {
    TLX_CLASS(TResultatBaseArticleInexistant, TResultatBaseOperationTable)
    TLX_INTERFACES(IBaseArticleInexistant)
public:
    using TResultatBaseOperationTable::TResultatBaseOperationTable;
    void GetLibelle(String& ALibelle) override;
};

// A refusal that may name the index in conflict; holding its text makes it a cancellation.
class TResultatBaseInfosIndex : public TResultatBaseOperationTable {
    TLX_CLASS(TResultatBaseInfosIndex, TResultatBaseOperationTable)
public:
    using TResultatBaseOperationTable::TResultatBaseOperationTable;
    TResultatBaseInfosIndex(TCustomNetTable* ANetTable, String ANomDonnee, String AInfosIndex)
        : TResultatBaseOperationTable(ANetTable, std::move(ANomDonnee)), FInfosIndex(std::move(AInfosIndex)) {
    }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    const String& InfosIndex() const { return FInfosIndex; }
    void SetInfosIndex(String AInfosIndex) { FInfosIndex = std::move(AInfosIndex); }

protected:
    // AMessage, followed by the index and the table's block name when an index text is held
    // and the debug switch is on.
    String MessageAvecIndex(const char16_t* AMessage) const;

private:
    String FInfosIndex;
};

class TResultatBaseCreationImpossible : public TResultatBaseInfosIndex {
    TLX_CLASS(TResultatBaseCreationImpossible, TResultatBaseInfosIndex)
public:
    using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
    void GetLibelle(String& ALibelle) override;
    bool EstAnnulation() override { return !InfosIndex().empty(); }
};

class TResultatBaseModificationImpossible : public TResultatBaseInfosIndex {
    TLX_CLASS(TResultatBaseModificationImpossible, TResultatBaseInfosIndex)
public:
    using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
    void GetLibelle(String& ALibelle) override;
    bool EstAnnulation() override { return !InfosIndex().empty(); }
};

class TResultatBaseSuppressionImpossible : public TResultatBaseOperationTable {
    TLX_CLASS(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable)
public:
    using TResultatBaseOperationTable::TResultatBaseOperationTable;
    void GetLibelle(String& ALibelle) override;
};

// The operation is refused on a default article (a row the table protects).
class TResultatBaseArticleParDefaut : public TResultatBaseOperationTable {
    TLX_CLASS(TResultatBaseArticleParDefaut, TResultatBaseOperationTable)
public:
    using TResultatBaseOperationTable::TResultatBaseOperationTable;
    void GetLibelle(String& ALibelle) override;
};

namespace resultat_base_messages {
inline constexpr const char16_t* SArticleInexistant = u"Article Inexistant";
inline constexpr const char16_t* SCreationImpossible = u"Cet article existe déjà";
inline constexpr const char16_t* SModificationImpossible = u"Modification impossible";
inline constexpr const char16_t* SSuppressionImpossible = u"Suppression impossible";
inline constexpr const char16_t* SArticleParDefaut =
    u"Le traitement n'est pas autorisé sur un article par défaut";
} // namespace resultat_base_messages

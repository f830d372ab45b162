#include "data/persistence/ResultatBase.h"

#include "foundation/product/OptionsLibrairies.h"
#include "foundation/rtl/Format.h"

TLX_CLASS_IMPL(TResultatBase)
TLX_CLASS_IMPL(TResultatBaseOperationTable)
TLX_CLASS_IMPL(TResultatBaseArticleInexistant)
TLX_CLASS_IMPL(TResultatBaseInfosIndex)
TLX_CLASS_IMPL(TResultatBaseCreationImpossible)
TLX_CLASS_IMPL(TResultatBaseModificationImpossible)
TLX_CLASS_IMPL(TResultatBaseSuppressionImpossible)
TLX_CLASS_IMPL(TResultatBaseArticleParDefaut)

namespace {
// The unit's initialisation: these results travel between server and clients.
struct TInitialisationResultatBase {
    TInitialisationResultatBase() {
        for (TClasseObjetSerialisable classe :
             {&TResultatBase::ClassInfo, &TResultatBaseOperationTable::ClassInfo,
              &TResultatBaseArticleInexistant::ClassInfo, &TResultatBaseInfosIndex::ClassInfo,
              &TResultatBaseCreationImpossible::ClassInfo, &TResultatBaseModificationImpossible::ClassInfo,
              &TResultatBaseSuppressionImpossible::ClassInfo, &TResultatBaseArticleParDefaut::ClassInfo})
            classe->DeclarerMetaInfoClasse();
    }
} g_initialisationResultatBase;
} // namespace

String TResultatBaseOperationTable::NomBloc() const {
    return FNetTable ? FNomDonnee : String(u"???");
}

void TResultatBaseArticleInexistant::GetLibelle(String& ALibelle) {
    ALibelle = resultat_base_messages::SArticleInexistant;
}

void TResultatBaseInfosIndex::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TResultatBaseOperationTable::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(FInfosIndex);
}

void TResultatBaseInfosIndex::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TResultatBaseOperationTable::Deserialiser(AFormateur, AFormat);
    String infosIndex;
    AFormateur->ReadString(infosIndex);
    FInfosIndex = std::move(infosIndex);
}

String TResultatBaseInfosIndex::MessageAvecIndex(const char16_t* AMessage) const {
    String message = AMessage;
    if (!FInfosIndex.empty() && OptionsLibrairies.debug)
        message += Format(u": %s (%s)", FInfosIndex, NomBloc());
    return message;
}

void TResultatBaseCreationImpossible::GetLibelle(String& ALibelle) {
    ALibelle = MessageAvecIndex(resultat_base_messages::SCreationImpossible);
}

void TResultatBaseModificationImpossible::GetLibelle(String& ALibelle) {
    ALibelle = MessageAvecIndex(resultat_base_messages::SModificationImpossible);
}

void TResultatBaseSuppressionImpossible::GetLibelle(String& ALibelle) {
    ALibelle = resultat_base_messages::SSuppressionImpossible;
}

void TResultatBaseArticleParDefaut::GetLibelle(String& ALibelle) {
    ALibelle = resultat_base_messages::SArticleParDefaut;
}

#include "storedtables/pattern/ConversionsBrv.h"

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/NetBase.h"
#include "data/persistence/Rapport.h"
#include "data/xi/TransactionBase.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/Erreur.h"
#include "queries/schema/BaseXiBrv.h"

TLX_CLASS_IMPL(TAvertissementLecture)

namespace {

constexpr const char16_t* SErreurDeserialisationNet = u"Erreur conversion déserialisation %s (%s)";
constexpr const char16_t* SErreurSerialisationNet = u"Erreur conversion sérialisation %s";
constexpr const char16_t* STranslationDejaFaite = u"Valeur %d déjà traduite par %s : la première traduction est gardée";

} // namespace

void ErreurDeserialisationNet(TNetXi* ANetTable, ComPtr<IResultat>& AErreur, const String& ADetail) {
    AjouterResultatSous(AErreur, NouvelleErreur(ADetail).get(),
                        Format(SErreurDeserialisationNet, ANetTable->NomDonnee(), ANetTable->ClassName()));
}

void ErreurSerialisationNet(TNetXi* ANetTable, ComPtr<IResultat>& AErreur, const String& ADetail) {
    AjouterResultatSous(AErreur, NouvelleErreur(ADetail).get(), Format(SErreurSerialisationNet, ANetTable->NomDonnee()));
}

void AbandonnerLectureArticle(ComPtr<IResultat>& AErreur) {
    AErreur = ComPtr<IResultat>(new TErreurAbandonLectureArticle(String()));
}

void AjouterTableTemporaire(TNetBase* ANetBase, TClass AClasseXi, TXiClientServeur_* (*ACreer)()) {
    TBaseXi* base = ANetBase->BaseXi();
    if (base && !base->GetTableFromType(AClasseXi)) base->AjouterTable(ACreer());
}

uint32_t TranslaterLecture(TNetXi* ANetTable, const String& ANom, uint32_t AAncien) {
    TDictionnaireConvertisseurs* dictionnaire = ANetTable->DictionnaireConvertisseurs();
    return dictionnaire && dictionnaire->ContainsKey(ANom) ? dictionnaire->Translater(ANom, AAncien) : 0;
}

void TAvertissementLecture::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TResultat::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(FMessage);
}

void TAvertissementLecture::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TResultat::Deserialiser(AFormateur, AFormat);
    String message;
    AFormateur->ReadString(message);
    FMessage = std::move(message);
}

void AjouterTranslationLecture(TNetXi* ANetTable, const String& ANom, uint32_t AAncien, uint32_t ANouveau,
                               ComPtr<IResultat>& AErreur) {
    TDictionnaireConvertisseurs* dictionnaire = ANetTable->DictionnaireConvertisseurs();
    if (!dictionnaire || !dictionnaire->ContainsKey(ANom)) return;
    try {
        dictionnaire->AjouterTranslation(ANom, AAncien, ANouveau);
    } catch (const EListError&) {
        ComPtr<IResultat> avertissement(
            new TAvertissementLecture(Format(STranslationDejaFaite, int32_t(AAncien), ANom)));
        if (AErreur)
            AErreur->AjouterResultat(avertissement.get());
        else
            AErreur = avertissement;
    }
}

bool LibellesEgaux(StringView A, StringView B) {
    return AnsiSameText(A, B);
}

int32_t RangLibelle(StringView ALibelle, std::initializer_list<StringView> ATextes) {
    int32_t rang = 0;
    for (StringView texte : ATextes) {
        if (LibellesEgaux(ALibelle, texte)) return rang;
        ++rang;
    }
    return -1;
}

bool ExecuterDansTransactionPropre(TBaseXi* ABaseXi, const std::function<void()>& AOperation) {
    ComPtr<ITransactionBase> transaction;
    try {
        if (ABaseXi && ABaseXi->GestionnaireTransactions()) ABaseXi->DebuterTransaction(false, transaction);
        AOperation();
        if (transaction) transaction->Valider();
        return true;
    } catch (const Exception&) {
        if (transaction) {
            try {
                transaction->Annuler();
            } catch (const Exception&) {
            }
        }
        return false;
    }
}

TBaseXiBrv* BaseXiBrvDe(TBaseXi* ABase) {
    return ConversionObjet<TBaseXiBrv>(ABase);
}

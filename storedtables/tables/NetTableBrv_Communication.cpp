#include "storedtables/tables/NetTableBrv_Communication.h"

#include "data/persistence/NetBase.h"
#include "storage/ReferencesStockees.h"
#include "storedtables/conversion/ConvertisseursHistorique.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/schoollife/TableBrv_Media.h"
#include "tables/schoollife/TableBrv_SMSType.h"

TLX_CLASS_IMPL(TNetCommunication)
TLX_CLASS_IMPL(TNetCommunicationVRTAvantBrivel)
TLX_CLASS_IMPL(TNetCommunicationVRTAvant12_0_0)

namespace {

TypeTablesCommunication TablesDeCommunication(TNetXi* ANetTable) {
    auto* communications = dynamic_cast<TXiCommunication*>(ANetTable->Table());
    return communications ? communications->Tables() : TypeTablesCommunication{};
}

// The fields every layout converts alike; the staff member is the caller's.
template <class S>
void CommunicationVersArticle(TNetXi* ANet, const TypeTablesCommunication& T, const S& AStocke,
                              TypeCommunication& AArticle, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve = LireReference(ANet, T.Eleves, AStocke.IdentEleve, true, AErreur);
    AArticle.Date = AStocke.Date;
    AArticle.NumeroMedia = LireReference(ANet, T.Medias, AStocke.IdentMedia, false, AErreur);
    AArticle.NumeroLettreEnvoyee = LireReference(ANet, T.LettresEnvoyees, AStocke.IdentLettreEnvoyee, false, AErreur);
    AArticle.NumeroSMSType = LireReference(ANet, T.SMSTypes, AStocke.IdentSMSType, false, AErreur);
    AArticle.Interlocuteur = TexteStocke(AStocke.Interlocuteur);
    AArticle.Commentaire = TexteStocke(AStocke.Commentaire);
    AArticle.PublicationWeb = AStocke.PublicationWeb;
}

// A communication of the marks product's older bases whose pupil was not found: the pupil may
// have become a past pupil, whose communications are not kept (noted once in the separator,
// dropped without a message). Either way what the record reported so far is let go: a
// communication whose pupil is simply missing is kept without pupil and without error.
void EleveAbsentVRT(TNetXi* ANet, uint32_t AIdent, uint32_t AIdentEleve, ComPtr<IResultat>& AErreur) {
    AErreur = nullptr;
    TDictionnaireConvertisseurs* dictionnaire = ANet->DictionnaireConvertisseurs();
    auto* separateur = dictionnaire ? dynamic_cast<TConvertisseurEleveHistorique*>(
                                          dictionnaire->Get(convertisseurs_historique::SSeparationEleve))
                                    : nullptr;
    if (!separateur || !separateur->TranslaterAvecIndicateur(AIdentEleve).Indicateur) return;
    separateur->AjouterCommunication(AIdent);
    AbandonnerLectureArticle(AErreur);
}

} // namespace

void TNetCommunication::StockeVersArticle(const TypeNetCommunication& AStocke, TypeCommunication& AArticle, uint8_t,
                                          ComPtr<IResultat>& AErreur) {
    const TypeTablesCommunication t = TablesDeCommunication(Net());
    CommunicationVersArticle(Net(), t, AStocke, AArticle, AErreur);
    AArticle.NumeroPersonnel = LireReference(Net(), t.Personnels, AStocke.IdentPersonnel, false, AErreur);
}

void TNetCommunication::ArticleVersStocke(const TypeCommunication& AArticle, TypeNetCommunication& AStocke, uint8_t,
                                          uint32_t, ComPtr<IResultat>& AErreur) {
    const TypeTablesCommunication t = TablesDeCommunication(Net());
    AStocke = TypeNetCommunication{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEleve = EcrireReference(Net(), t.Eleves, AArticle.NumeroEleve, true, AErreur);
    AStocke.Date = AArticle.Date;
    AStocke.IdentMedia = EcrireReference(Net(), t.Medias, AArticle.NumeroMedia, false, AErreur);
    AStocke.IdentPersonnel = EcrireReference(Net(), t.Personnels, AArticle.NumeroPersonnel, false, AErreur);
    AStocke.IdentLettreEnvoyee = EcrireReference(Net(), t.LettresEnvoyees, AArticle.NumeroLettreEnvoyee, false, AErreur);
    AStocke.IdentSMSType = EcrireReference(Net(), t.SMSTypes, AArticle.NumeroSMSType, false, AErreur);
    AStocke.Interlocuteur = AArticle.Interlocuteur;
    AStocke.Commentaire = AArticle.Commentaire;
    AStocke.PublicationWeb = AArticle.PublicationWeb;
}

void TNetCommunicationVRTAvantBrivel::StockeVersArticle(const TypeNetCommunicationVRTAvantBrivel& AStocke,
                                                        TypeCommunication& AArticle, uint8_t,
                                                        ComPtr<IResultat>& AErreur) {
    const TypeTablesCommunication t = TablesDeCommunication(Net());
    CommunicationVersArticle(Net(), t, AStocke, AArticle, AErreur);
    AArticle.NumeroPersonnel = LireReference(Net(), t.Personnels, AStocke.IdentPersonnel, false, AErreur);
    if (AArticle.NumeroEleve == 0) EleveAbsentVRT(Net(), AStocke.Ident, AStocke.IdentEleve, AErreur);
}

void TNetCommunicationVRTAvant12_0_0::StockeVersArticle(const TypeNetCommunicationVRTAvant12_0_0& AStocke,
                                                        TypeCommunication& AArticle, uint8_t,
                                                        ComPtr<IResultat>& AErreur) {
    const TypeTablesCommunication t = TablesDeCommunication(Net());
    CommunicationVersArticle(Net(), t, AStocke, AArticle, AErreur);
    AArticle.NumeroPersonnel = LireReference(
        Net(), t.Personnels, TranslaterLecture(Net(), u"AgentVrtEnPersonnel", AStocke.IdentAgent), false, AErreur);
    if (AArticle.NumeroEleve == 0) EleveAbsentVRT(Net(), AStocke.Ident, AStocke.IdentEleve, AErreur);
}

TNetXi* TInstanciateurCommunication::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetCommunication::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetCommunicationVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetCommunicationVRTAvantBrivel::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiCommunication>(), u"COMMUNICATION",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

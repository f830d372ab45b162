#include "server/miseenservice/BaseServeurTlx.h"

#include "foundation/objects/InformationApplication.h"
#include "queries/schema/BaseXiBrv.h"
#include "storage/ContexteSerialisationNetBase.h"
#include "storage/FichierParametresBrv.h"
#include "storage/NetDatabaseFormatter.h"
#include "storedtables/catalogue/NetBaseBrv.h"

TLX_CLASS_IMPL(TPersonnalisationBaseServeurTlx)
TLX_CLASS_IMPL(TInstanciateurBaseServeurTlx)

namespace {

// The school base's net base of this program: its version is the application's.
class TNetBaseServeurTlx : public TNetBaseBrv {
    TLX_CLASS(TNetBaseServeurTlx, TNetBaseBrv)
public:
    using TNetBaseBrv::TNetBaseBrv;
    void GetVersionProgramme(TypeVersion& AVersion) override {
        ComPtr<IInformationApplication> info = GetInformationApplication();
        AVersion = info ? info->GetVersion() : TypeVersion{};
    }
    // Files of the family's common format, which this program writes, are read.
    int32_t VerifierVersionLue(IListeNetFormatterClass* AClasses, int32_t ACode, ComPtr<IResultat>& AResultat,
                               TypeProduitVeltrane AProduit, const TypeVersion& AVersion,
                               TClasseNetFormatter AClasse) override {
        const int32_t reponse = TNetBase::VerifierVersionLue(AClasses, ACode, AResultat, AProduit, AVersion, AClasse);
        return reponse == 0 && ACode == 1 && AProduit == PVQ_BRIVEL ? 1 : reponse;
    }
};

TLX_CLASS_IMPL(TNetBaseServeurTlx)

} // namespace

void TPersonnalisationBaseServeurTlx::GetContexteSerialisation(TNetBase* ANetBase,
                                                               ComPtr<IContexteSerialisation>& AContexte) {
    AContexte = ComPtr<IContexteSerialisation>(new TContexteSerialisationNetBase(ANetBase));
}

void TPersonnalisationBaseServeurTlx::CreerFichier(TNetBase* ANetBase, ComPtr<IFichierNetBase>& AFichier) {
    AFichier = ComPtr<IFichierNetBase>(new TNetFichierParametresTlx(ANetBase));
}

void TPersonnalisationBaseServeurTlx::GetListeNetFormatterClass(ComPtr<IListeNetFormatterClass>& AListe) {
    AListe = TListeNetFormatterClass::Creer<TListeNetFormatterClassBrv>();
}

void TInstanciateurBaseServeurTlx::CreerCouple(int32_t ANumeroBase, TBaseXi*& ABaseXi,
                                               TypeCoupleBaseXiNetBase& ACouple) {
    auto* base = TBaseXi::Creer<TBaseXiTlx>(0).release();
    ABaseXi = base;
    ACouple.BaseXi = base;
    ACouple.NetBase = TNetBase::Creer<TNetBaseServeurTlx>(ANumeroBase, FInvocateurs, &FPersonnalisation,
                                                          TypeModesNetBase{}, base)
                          .release();
}

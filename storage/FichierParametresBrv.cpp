#include "storage/FichierParametresBrv.h"

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/NetBase.h"
#include "data/persistence/Rapport.h"
#include "foundation/product/TypesProduit.h"
#include "host/InvocateurMultiple.h"
#include "storage/FichierParametresAnciens.h"
#include "storage/NetParametresBase.h"

TLX_CLASS_IMPL(TNetFichierParametresBrivel)
TLX_CLASS_IMPL(TNetFichierParametresTlx)

namespace {

constexpr const char16_t* cOrdreParametresBrv[] = {u"PROP", u"GRL", u"ANNEE", u"LIBL", u"PCF", u"MON", u"PTA",
                                                   u"PID",  u"CTCT", u"IMP", u"SIT", u"CALC", u"PGEP", u"PRV",
                                                   u"RESS", u"STAT", u"ABS", u"NOT", u"BRE", u"EXP"};

TDictionnaireNetParametresBase* DictionnaireParametresBrv(TNetBase* ANetBase) {
    auto* donnee =
        ANetBase ? dynamic_cast<TNetDonneeParametresBase*>(ANetBase->GetNetDonneeParNom(TNetDonneeParametresBase::cNom))
                 : nullptr;
    return donnee ? &donnee->Dictionnaire() : nullptr;
}

} // namespace

std::span<const char16_t* const> TNetFichierParametresBrivel::OrdreParametres() {
    return cOrdreParametresBrv;
}

void TNetFichierParametresBrivel::EcrireParametres(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    TDictionnaireNetParametresBase* dictionnaire = DictionnaireParametresBrv(GetNetBase());
    if (!dictionnaire) return;
    for (const char16_t* tag : cOrdreParametresBrv)
        if (TNetParametresBase* bloc = dictionnaire->GetParametre(tag)) bloc->Ecrire(AFormateur);
}

void TNetFichierParametresBrivel::LireBlocs(IFormatter* AFormateur, TDictionnaireNetParametresBase& ADictionnaire) {
    for (const char16_t* tag : cOrdreParametresBrv)
        if (TNetParametresBase* bloc = ADictionnaire.GetParametre(tag)) bloc->Lire(AFormateur);
}

void TNetFichierParametresTlx::LireBlocs(IFormatter* AFormateur, TDictionnaireNetParametresBase& ADictionnaire) {
    TNetBase* base = GetNetBase();
    // The older layouts are this product's; other products' bases of those versions have their
    // older layouts inside the blocks.
    if (base && base->ProduitEcriture() == PVQ_TLX && base->GetVersion() < TypeVersion{20}) {
        if (!LireParametresAnciensTlx(base, ADictionnaire, AFormateur))
            throw EExceptionLectureFichier(NouvelleErreur(fichier_parametres_messages::SErreurLectureParametresAnciens).get());
        return;
    }
    TNetFichierParametresBrivel::LireBlocs(AFormateur, ADictionnaire);
}

void TNetFichierParametresBrivel::LireParametres(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    TNetBase* base = GetNetBase();
    if (!base) return;
    const TypeVersion lue(base->GetVersion(), 3);
    if (lue > TypeVersion(base->GetVersionProgramme(), 3))
        throw EExceptionAbandonLectureVersionUlterieure(
            lue, NouvelleErreur(netbase_messages::SLectureUlterieureImpossible).get(), false, SiteWebEditeur);
    TDictionnaireNetParametresBase* dictionnaire = DictionnaireParametresBrv(base);
    if (!dictionnaire) return;
    try {
        for (const auto& bloc : dictionnaire->Blocs())
            if (bloc->StockeHorsSection() && bloc->Parametres()) bloc->Parametres()->InitialiserValeurs();
        LireBlocs(AFormateur, *dictionnaire);
        if (TGestionnaireInvocateursMultiples* invocateurs = Invocateurs())
            invocateurs->Creer<TNotifFinLireParametres>().Invoquer(base->BaseXi());
    } catch (const EExceptionNet&) {
        throw;
    } catch (const Exception& e) {
        throw EExceptionLectureFichier(
            NouvelleErreur(String(fichier_parametres_messages::SErreurLectureParametres) + u": " + e.Message()).get());
    }
}

#include "tables/common/ServicesBase.h"

#include "data/persistence/ListeNetBases.h"
#include "foundation/memory/Stockage.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"

#include <functional>
#include <optional>

TLX_SERVICE_IMPL(IServiceInformationBase)
TLX_SERVICE_IMPL(IServiceEtablissement)
TLX_SERVICE_IMPL(IServiceIntegriteEtablissement)
TLX_SERVICE_IMPL(IServiceEtablissementBase)
TLX_SERVICE_IMPL(IServiceParametresConfiguration)

// What only reads may be consulted; the rest needs the right to modify.
TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceInformationBase, NAC_Modification)
TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceEtablissement, NAC_Modification)
TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceIntegriteEtablissement, NAC_Modification)
// The export paths decide where automatic exports send data, the synchronisation settings hold
// the credentials sent to the administration: the administrator's.
TLX_SERVICE_NIVEAUX(IServiceEtablissementBase, NAC_Modification, (ModifierMotDePasseSynchroSconetEnHexa, NAC_Administration),
                    (ModifierInfosSynchroSconet, NAC_Administration), (ModifierCheminExportVarenta, NAC_Administration),
                    (ModifierCheminExportSocleEnt, NAC_Administration))
TLX_SERVICE_NIVEAUX_PAR_NOMS(IServiceParametresConfiguration, NAC_Modification)

namespace {

// The base in service; nil without a list of bases or a base.
TBaseXi* BaseEnServiceServicesBase() {
    ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    return liste ? liste->GetBaseXi(int32_t(NumeroBaseCourante)) : nullptr;
}

// Its table of a class; nil without a base in service or such a table.
template <class X>
X* TableDeBaseEnService() {
    TBaseXi* base = BaseEnServiceServicesBase();
    return base ? dynamic_cast<X*>(base->GetTableFromType(ClassOf<X>())) : nullptr;
}

// The service of the base in service; nil without a list of bases, a base or the service.
template <class I>
ComPtr<I> ServiceDeBaseEnService() {
    TBaseXi* base = BaseEnServiceServicesBase();
    return base ? base->GetService<I>() : nullptr;
}

// Runs the call on the service; False when there is none or the call raised.
template <class I>
bool AppelerServiceBase(const std::function<void(I&)>& AAppel) {
    try {
        ComPtr<I> service = ServiceDeBaseEnService<I>();
        if (!service) return false;
        AAppel(*service);
        return true;
    } catch (...) {
        return false;
    }
}

// The same for an operation that hands back a result: False also when it is an error.
template <class I>
bool AppelerServiceBaseAvecResultat(const std::function<ComPtr<IResultat>(I&)>& AAppel) {
    bool sansErreur = false;
    const bool appele = AppelerServiceBase<I>([&](I& AService) {
        ComPtr<IResultat> resultat = AAppel(AService);
        sansErreur = !resultat || !resultat->EstErreur();
    });
    return appele && sansErreur;
}

using IServiceInfo = IServiceInformationBase;
using IServiceEtab = IServiceEtablissementBase;
using IServiceAnnuaire = IServiceEtablissement;

uint32_t g_etablissementATraiter = 0;

} // namespace

ComPtr<IServiceInformationBase> GetServiceInformationBase(IListeServicesInvocables* AListe) {
    return ServiceDeListe<IServiceInformationBase>(AListe);
}

ComPtr<IServiceEtablissement> GetServiceEtablissement(IListeServicesInvocables* AListe) {
    return ServiceDeListe<IServiceEtablissement>(AListe);
}

ComPtr<IServiceIntegriteEtablissement> GetServiceIntegriteEtablissement(IListeServicesInvocables* AListe) {
    return ServiceDeListe<IServiceIntegriteEtablissement>(AListe);
}

ComPtr<IServiceEtablissementBase> GetServiceEtablissementBase(IListeServicesInvocables* AListe) {
    return ServiceDeListe<IServiceEtablissementBase>(AListe);
}

ComPtr<IServiceParametresConfiguration> GetServiceParametresConfiguration(IListeServicesInvocables* AListe) {
    return ServiceDeListe<IServiceParametresConfiguration>(AListe);
}

bool CreerInformationBaseSurModele(TypeInformationBase& AInformationBase, uint32_t& ANumeroCree) {
    return AppelerServiceBase<IServiceInfo>(
        [&](IServiceInfo& S) { S.CreerSurModele(AInformationBase, true, ANumeroCree); });
}

bool CreerInformationBase(TypeInfoBaseOperation AOperation, bool AEnErreur) {
    return AppelerServiceBase<IServiceInfo>([&](IServiceInfo& S) {
        uint32_t numero = 0;
        if (AEnErreur)
            S.CreerEnErreur(AOperation, numero);
        else
            S.Creer(AOperation, numero);
    });
}

bool SupprimerToutesInformationsBase() {
    return AppelerServiceBaseAvecResultat<IServiceInfo>(
        [](IServiceInfo& S) { return S.SupprimerToutes(OOT_ContinuerSiErreur); });
}

bool CreerEtablissement(const String& ANom, const String& ANumeroRNE, TypeUtilisationsEtablissement AUtilisation) {
    uint32_t numero = 0;
    if (!AppelerServiceBase<IServiceAnnuaire>(
            [&](IServiceAnnuaire& S) { S.Creer(ANom, ANumeroRNE, AUtilisation, numero); }))
        return false;
    TXiEtablissement* etablissements = TableDeBaseEnService<TXiEtablissement>();
    return etablissements && etablissements->GestionCourant()->Acceder(numero);
}

bool SupprimerEtablissement(uint32_t ANumero) {
    return AppelerServiceBase<IServiceAnnuaire>([&](IServiceAnnuaire& S) { S.Supprimer(ANumero); });
}

bool ModifierEtablissementSurModele(uint32_t ANumero, const TypeEtablissement& AEtablissement) {
    return AppelerServiceBase<IServiceAnnuaire>(
        [&](IServiceAnnuaire& S) { S.ModifierSurModele(ANumero, AEtablissement); });
}

bool ModifierNomEtablissement(uint32_t ANumero, const String& ANom) {
    return AppelerServiceBase<IServiceAnnuaire>([&](IServiceAnnuaire& S) { S.ModifierNom(ANumero, ANom); });
}

bool ModifierGenreDeLEtablissement(uint32_t ANumero, uint32_t ANumeroGenreEtablissement) {
    return AppelerServiceBase<IServiceAnnuaire>(
        [&](IServiceAnnuaire& S) { S.ModifierGenreEtablissement(ANumero, ANumeroGenreEtablissement); });
}

bool ModifierAcademieEtablissement(uint32_t ANumero, const String& AAcademie) {
    return AppelerServiceBase<IServiceAnnuaire>([&](IServiceAnnuaire& S) { S.ModifierAcademie(ANumero, AAcademie); });
}

bool ModifierRNEEtablissement(uint32_t ANumero, const String& ANumeroRNE) {
    return AppelerServiceBase<IServiceAnnuaire>([&](IServiceAnnuaire& S) { S.ModifierNumeroRNE(ANumero, ANumeroRNE); });
}

bool ModifierCoordonneesEtablissement(uint32_t ANumero, const TypeCoordonneesEtablissement& ACoordonnees) {
    return AppelerServiceBase<IServiceAnnuaire>(
        [&](IServiceAnnuaire& S) { S.ModifierCoordonnees(ANumero, ACoordonnees); });
}

bool CreerEtablissementBase(TypeRangEtablissement ARang, const String& ANom, const String& ANumeroRNE) {
    return AppelerServiceBase<IServiceEtab>([&](IServiceEtab& S) {
        uint32_t numero = 0;
        S.Creer(ARang, ANom, ANumeroRNE, numero);
    });
}

bool SupprimerEtablissementBase(uint32_t ANumero) {
    return AppelerServiceBase<IServiceEtab>([&](IServiceEtab& S) { S.Supprimer(ANumero); });
}

bool ModifierRangEtablissementBase(uint32_t ANumero, TypeRangEtablissement ARang) {
    return AppelerServiceBase<IServiceEtab>([&](IServiceEtab& S) { S.ModifierRang(ANumero, ARang); });
}

bool ModifierSensibleEtablissementBase(uint32_t ANumero, bool ASensible) {
    return AppelerServiceBase<IServiceEtab>([&](IServiceEtab& S) { S.ModifierSensible(ANumero, ASensible); });
}

bool ModifierRNESconetEtablissementBase(uint32_t ANumero, const String& ANumeroRNESconet) {
    return AppelerServiceBase<IServiceEtab>(
        [&](IServiceEtab& S) { S.ModifierNumeroRNESconet(ANumero, ANumeroRNESconet); });
}

bool ModifierDateFichiersSconetEtablissementBase(uint32_t ANumero, TDateTime ADate) {
    return AppelerServiceBase<IServiceEtab>(
        [&](IServiceEtab& S) { S.ModifierDateFichiersSconet(ANumero, ADate); });
}

bool ModifierAnneeScolaireSconetEtablissementBase(uint32_t ANumero, int32_t AAnnee) {
    return AppelerServiceBase<IServiceEtab>(
        [&](IServiceEtab& S) { S.ModifierAnneeScolaireSconet(ANumero, AAnnee); });
}

bool ModifierOrigineConstructionEtablissementBase(uint32_t ANumero, TypeOrigineConstruction AOrigine) {
    return AppelerServiceBase<IServiceEtab>(
        [&](IServiceEtab& S) { S.ModifierOrigineConstruction(ANumero, AOrigine); });
}

bool ModifierCheminExportVarentaEtablissementBase(uint32_t ANumero, const String& AChemin) {
    return AppelerServiceBase<IServiceEtab>(
        [&](IServiceEtab& S) { S.ModifierCheminExportVarenta(ANumero, AChemin); });
}

bool ModifierNumeroHebergementEtablissementBase(uint32_t ANumero, const String& ANumeroHebergement) {
    return AppelerServiceBase<IServiceEtab>(
        [&](IServiceEtab& S) { S.ModifierNumeroHebergement(ANumero, ANumeroHebergement); });
}

bool ModifierCheminExportSocleEntEtablissementBase(uint32_t ANumero, const String& AChemin) {
    return AppelerServiceBase<IServiceEtab>(
        [&](IServiceEtab& S) { S.ModifierCheminExportSocleEnt(ANumero, AChemin); });
}

bool ModifierOrigineConstructionEtablissementsBase(std::span<const uint32_t> ANumeros,
                                                   TypeOrigineConstruction AOrigine) {
    if (ANumeros.empty()) return true;
    return AppelerServiceBaseAvecResultat<IServiceEtab>([&](IServiceEtab& S) {
        return S.ModifierOrigineConstructionTableau(ANumeros, AOrigine, OOT_ContinuerSiErreur);
    });
}

uint32_t GetEtablissementATraiter() {
    return g_etablissementATraiter;
}

bool SetEtablissementATraiter(uint32_t ANumeroEtablissementBase) {
    TXiEtablissementBase* etablissements = TableDeBaseEnService<TXiEtablissementBase>();
    if (!etablissements || !etablissements->Existe(ANumeroEtablissementBase)) return false;
    g_etablissementATraiter = ANumeroEtablissementBase;
    return true;
}

bool EstBaseMultiEtablissement() {
    TXiEtablissementBase* etablissements = TableDeBaseEnService<TXiEtablissementBase>();
    return etablissements && etablissements->EstMultiEtablissement();
}

TypeOrigineConstruction GetOrigineConstructionBase() {
    TXiEtablissementBase* etablissements = TableDeBaseEnService<TXiEtablissementBase>();
    if (!etablissements) return OC_NouvelleBase;
    TArticle<TypeEtablissementBase>* principal;
    return etablissements->TryGetArticle(etablissements->NumeroEtablissementPrincipal(), principal)
               ? principal->Contenu().OrigineConstruction
               : OC_NouvelleBase;
}

namespace {

std::optional<std::pair<String, String>>& NomsLogicielsAdministratifs() {
    static std::optional<std::pair<String, String>> noms;
    return noms;
}

} // namespace

void RafraichirNomsLogicielsAdministratifs() {
    NomsLogicielsAdministratifs() = GetOrigineConstructionBase() == OC_GEP ? std::pair<String, String>(u"GEP", u"GEP")
                                                                           : std::pair<String, String>(u"STSWEB", u"SIECLE");
}

String NomLogicielAdministratif(int32_t ARang) {
    if (!NomsLogicielsAdministratifs()) RafraichirNomsLogicielsAdministratifs();
    return ARang == 0 ? NomsLogicielsAdministratifs()->first : NomsLogicielsAdministratifs()->second;
}

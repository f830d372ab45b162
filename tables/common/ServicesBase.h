#pragma once
// The services of a base that the rest of the system reaches by interface: the base
// information log, the establishments of the base and their consistency, and the
// configuration settings. Each is found by its GUID in a base's list of service proxies
// (the typed getters, nil when the list has none); the operations run on the server.
//
// GUIDs and the order of the operations are wire protocol: an invocation carries the
// operation's position.
//
// The call-and-report helpers run one operation on the service of the base in service (the
// base of NumeroBaseCourante in the list of open bases) and answer whether it returned: any
// exception (refusal, invalid reference, transport failure) gives False and is swallowed.

#include "data/xi/BaseXi.h"
#include "foundation/collections/CollectionDe.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/establishment/Type_Etablissement.h"
#include "tables/remaining/TableBrv_InformationBase.h"

#include <span>

struct IServiceInformationBase : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{51D72BD2-ACA3-4A1D-9FBD-B98A734D3026}");
    virtual void CreerSurModele(TypeInformationBase& AInformationBase, bool AVraimentSurModele,
                                uint32_t& ANumeroCree) = 0;
    virtual void Creer(TypeInfoBaseOperation AOperation, uint32_t& ANumeroCree) = 0;
    virtual void CreerEnErreur(TypeInfoBaseOperation AOperation, uint32_t& ANumeroCree) = 0;
    virtual void ModifierResultatOperation(uint32_t ANumeroInformationBase,
                                           TypeInfoBaseResultatOperation AResultatOperation) = 0;
    virtual void Supprimer(uint32_t ANumeroInformationBase) = 0;
    virtual ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauInformationsBase,
                                               TypeOptionOperationTableau AOption) = 0;
    virtual ComPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) = 0;
};

// The consistency side of the establishments service; in-process callers only.
struct IServiceIntegriteEtablissement : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{8855B2A4-5B74-4EF4-AA0E-1E84C6F020DF}");
    virtual bool EstSupprimable(uint32_t ANumeroEtablissement, bool& AEstUtiliseParEleveOuHistorique) = 0;
};

struct IServiceEtablissementBase : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{DCA30121-CDF0-490C-B863-C402429402F1}");
    virtual void Creer(TypeRangEtablissement ARang, const String& ANom, const String& ANumeroRNE,
                       uint32_t& ANumeroCree) = 0;
    virtual void ModifierRang(uint32_t ANumeroEtablissementBase, TypeRangEtablissement ARang) = 0;
    virtual void ModifierSensible(uint32_t ANumeroEtablissementBase, bool ASensible) = 0;
    virtual void ModifierNumeroRNESconet(uint32_t ANumeroEtablissementBase,
                                         const String& ANumeroRNESconet) = 0;
    virtual void ModifierDateFichiersSconet(uint32_t ANumeroEtablissementBase,
                                            TDateTime ADateFichiersSconet) = 0;
    virtual void ModifierAnneeScolaireSconet(uint32_t ANumeroEtablissementBase,
                                             int32_t AAnneeScolaireSconet) = 0;
    virtual void ModifierMotDePasseSynchroSconetEnHexa(uint32_t ANumeroEtablissementBase,
                                                       const String& AMotDePasse) = 0;
    virtual void ModifierInfosSynchroSconet(uint32_t ANumeroEtablissementBase,
                                            const TByteDynArray& ACertificat, const String& AMotDePasse,
                                            const String& AReferenceClient) = 0;
    virtual void ModifierOrigineConstruction(uint32_t ANumeroEtablissementBase,
                                             TypeOrigineConstruction AOrigineConstruction) = 0;
    virtual ComPtr<IResultat>
    ModifierOrigineConstructionTableau(std::span<const uint32_t> ATableauEtablissements,
                                       TypeOrigineConstruction AOrigineConstruction,
                                       TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierCheminExportVarenta(uint32_t ANumeroEtablissementBase,
                                             const String& ACheminExportVarenta) = 0;
    virtual void ModifierNumeroHebergement(uint32_t ANumeroEtablissementBase,
                                           const String& ANumeroHebergement) = 0;
    virtual void ModifierCheminExportSocleEnt(uint32_t ANumeroEtablissementBase,
                                              const String& ACheminExportSocleEnt) = 0;
    virtual void ModifierEtablissement(uint32_t ANumeroEtablissementBase, uint32_t ANumeroEtablissement) = 0;
    virtual void ModifierEnteteParDefaut(uint32_t ANumeroEtablissementBase, uint32_t ANumeroEntete) = 0;
    virtual ComPtr<IResultat>
    ModifierEnteteParDefautTableau(std::span<const uint32_t> ATableauEtablissementsBase,
                                   uint32_t ANumeroEntete, TypeOptionOperationTableau AOption) = 0;
    virtual void Supprimer(uint32_t ANumeroEtablissementBase) = 0;
};

struct IServiceParametresConfiguration : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{6863822B-4D95-4C01-A239-280E8EFEE3B2}");
    virtual void ModifierGestionParEleves(bool AGestionParEleves) = 0;
    virtual void ModifierAfficherSequences(bool AAfficherSequences) = 0;
    virtual void ModifierDisciplineProfesseurAffichee(bool ADisciplineProfesseurAffichee) = 0;
    virtual void ModifierCommentaireBase(const String& ACommentaireBase) = 0;
    virtual void ModifierFichierRacineHTML(const String& AFichierRacineHTML) = 0;
};

ComPtr<IServiceInformationBase> GetServiceInformationBase(IListeServicesInvocables* AListe);
ComPtr<IServiceIntegriteEtablissement> GetServiceIntegriteEtablissement(IListeServicesInvocables* AListe);
ComPtr<IServiceEtablissementBase> GetServiceEtablissementBase(IListeServicesInvocables* AListe);
ComPtr<IServiceParametresConfiguration> GetServiceParametresConfiguration(IListeServicesInvocables* AListe);

// Call and report, on the base in service.
bool CreerInformationBaseSurModele(TypeInformationBase& AInformationBase, uint32_t& ANumeroCree);
// CreerEnErreur with AEnErreur, else Creer.
bool CreerInformationBase(TypeInfoBaseOperation AOperation, bool AEnErreur);
// With OOT_ContinuerSiErreur; False also when the result returned is an error.
bool SupprimerToutesInformationsBase();

bool CreerEtablissementBase(TypeRangEtablissement ARang, const String& ANom, const String& ANumeroRNE);
bool SupprimerEtablissementBase(uint32_t ANumeroEtablissementBase);
bool ModifierRangEtablissementBase(uint32_t ANumeroEtablissementBase, TypeRangEtablissement ARang);
bool ModifierSensibleEtablissementBase(uint32_t ANumeroEtablissementBase, bool ASensible);
bool ModifierRNESconetEtablissementBase(uint32_t ANumeroEtablissementBase, const String& ANumeroRNESconet);
bool ModifierDateFichiersSconetEtablissementBase(uint32_t ANumeroEtablissementBase, TDateTime ADate);
bool ModifierAnneeScolaireSconetEtablissementBase(uint32_t ANumeroEtablissementBase, int32_t AAnnee);
bool ModifierOrigineConstructionEtablissementBase(uint32_t ANumeroEtablissementBase,
                                                  TypeOrigineConstruction AOrigine);
bool ModifierCheminExportVarentaEtablissementBase(uint32_t ANumeroEtablissementBase, const String& AChemin);
bool ModifierNumeroHebergementEtablissementBase(uint32_t ANumeroEtablissementBase, const String& ANumero);
bool ModifierCheminExportSocleEntEtablissementBase(uint32_t ANumeroEtablissementBase, const String& AChemin);
// With OOT_ContinuerSiErreur; an empty array answers True without a call; False also when
// the result returned is an error.
bool ModifierOrigineConstructionEtablissementsBase(std::span<const uint32_t> ANumeros,
                                                   TypeOrigineConstruction AOrigine);

#pragma once
// The establishments the base itself manages: each with its rank, its administration-file and
// synchronisation settings, its export paths and its default letter header, and its entry in
// the establishment directory, found by its national number or created with it. The export
// paths and the synchronisation credentials are set by an administrator only; the certificate
// and password are kept as received, enciphered, and never traced. In the server's process it
// also gives the scheduled exports the establishments' targets (IEtablissementsExport).

#include "server/taches/ExportAuto.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"

#include <functional>

class TServiceEtablissementBase : public TServiceBrivel,
                                  public virtual IServiceEtablissementBase,
                                  public virtual IEtablissementsExport {
    TLX_CLASS(TServiceEtablissementBase, TServiceBrivel)
    TLX_INTERFACES(IServiceEtablissementBase, IEtablissementsExport)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(TypeRangEtablissement ARang, const String& ANom, const String& ANumeroRNE,
               uint32_t& ANumeroCree) override;
    void ModifierRang(uint32_t ANumeroEtablissementBase, TypeRangEtablissement ARang) override;
    void ModifierSensible(uint32_t ANumeroEtablissementBase, bool ASensible) override;
    void ModifierNumeroRNESconet(uint32_t ANumeroEtablissementBase, const String& ANumeroRNESconet) override;
    void ModifierDateFichiersSconet(uint32_t ANumeroEtablissementBase,
                                    const TDateTime& ADateFichiersSconet) override;
    void ModifierAnneeScolaireSconet(uint32_t ANumeroEtablissementBase,
                                     int32_t AAnneeScolaireSconet) override;
    void ModifierMotDePasseSynchroSconetEnHexa(uint32_t ANumeroEtablissementBase,
                                               const String& AMotDePasse) override;
    void ModifierInfosSynchroSconet(uint32_t ANumeroEtablissementBase, const TByteDynArray& ACertificat,
                                    const String& AMotDePasse, const String& AReferenceClient) override;
    void ModifierOrigineConstruction(uint32_t ANumeroEtablissementBase,
                                     TypeOrigineConstruction AOrigineConstruction) override;
    ComPtr<IResultat> ModifierOrigineConstructionTableau(std::span<const uint32_t> ATableauEtablissements,
                                                         TypeOrigineConstruction AOrigineConstruction,
                                                         TypeOptionOperationTableau AOption) override;
    void ModifierCheminExportVarenta(uint32_t ANumeroEtablissementBase,
                                     const String& ACheminExportVarenta) override;
    void ModifierNumeroHebergement(uint32_t ANumeroEtablissementBase,
                                   const String& ANumeroHebergement) override;
    void ModifierCheminExportSocleEnt(uint32_t ANumeroEtablissementBase,
                                      const String& ACheminExportSocleEnt) override;
    void ModifierEtablissement(uint32_t ANumeroEtablissementBase, uint32_t ANumeroEtablissement) override;
    void ModifierEnteteParDefaut(uint32_t ANumeroEtablissementBase, uint32_t ANumeroEntete) override;
    ComPtr<IResultat> ModifierEnteteParDefautTableau(std::span<const uint32_t> ATableauEtablissementsBase,
                                                     uint32_t ANumeroEntete,
                                                     TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroEtablissementBase) override;

    // IEtablissementsExport: every base establishment in the table's order, its targets.
    void GetEtablissements(std::vector<TypeEtablissementExport>& AEtablissements) override;

private:
    TXiEtablissementBase* Table() const;
    // The modification check, then AModifier on the row read, written back.
    void ModifierChamp(uint32_t ANumero, const std::function<void(TypeEtablissementBase&)>& AModifier);
};

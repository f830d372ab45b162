#pragma once
// The links of pupils to their guardians, and the recomputation of what each guardian receives
// and of the parents' web access from the family situation: the first legal guardian gets
// everything, the second too when the pupil has no first one or when he lives elsewhere;
// otherwise the second gets neither report cards nor the pupil's information, and the meeting
// information only for a pupil whose guardians meet the teachers separately.

#include "declarations/pupils/ServicesResponsables.h"
#include "services/people/ServicesPersonnes.h"

#include <functional>
#include <set>

class TXiRelationEleveResponsable;

class TServiceRelationEleveResponsable : public TServiceBrivel,
                                         public virtual IServiceRelationEleveResponsable {
    TLX_CLASS(TServiceRelationEleveResponsable, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationEleveResponsable)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationEleveResponsable& ARelationEleveResponsable,
                        uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroEleve, uint32_t ANumeroResponsable, uint32_t AResponsableLegal,
               uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroRelationEleveResponsable,
                           TypeRelationEleveResponsable& ARelationEleveResponsable) override;
    void ModifierDestinataireBulletin(uint32_t ANumeroRelationEleveResponsable,
                                      bool ADestinataireBulletin) override;
    ComPtr<IResultat>
    ModifierDestinataireBulletinTableau(std::span<const uint32_t> ATableauRelationsEleveResponsable,
                                        bool ADestinataireBulletin,
                                        TypeOptionOperationTableau AOption) override;
    void ModifierDestinataireInfosEleve(uint32_t ANumeroRelationEleveResponsable,
                                        bool ADestinataireInfosEleve) override;
    ComPtr<IResultat>
    ModifierDestinataireInfosEleveTableau(std::span<const uint32_t> ATableauRelationsEleveResponsable,
                                          bool ADestinataireInfosEleve,
                                          TypeOptionOperationTableau AOption) override;
    void ModifierDestinataireInfosProfesseur(uint32_t ANumeroRelationEleveResponsable,
                                             bool ADestinataireInfosProfesseur) override;
    ComPtr<IResultat>
    ModifierDestinataireInfosProfesseurTableau(std::span<const uint32_t> ATableauRelationsEleveResponsable,
                                               bool ADestinataireInfosProfesseur,
                                               TypeOptionOperationTableau AOption) override;
    void ModifierDestinataireInfosRencontre(uint32_t ANumeroRelationEleveResponsable,
                                            bool ADestinataireInfosRencontre) override;
    ComPtr<IResultat>
    ModifierDestinataireInfosRencontreTableau(std::span<const uint32_t> ATableauRelationsEleveResponsable,
                                              bool ADestinataireInfosRencontre,
                                              TypeOptionOperationTableau AOption) override;
    void ModifierLienParente(uint32_t ANumeroRelationEleveResponsable, uint32_t ANumeroLienParente) override;
    ComPtr<IResultat> ModifierLienParenteTableau(std::span<const uint32_t> ATableauRelationsEleveResponsable,
                                                 uint32_t ANumeroLienParente,
                                                 TypeOptionOperationTableau AOption) override;
    void ModifierResponsableLegal(uint32_t ANumeroRelationEleveResponsable,
                                  uint32_t AResponsableLegal) override;
    ComPtr<IResultat>
    ModifierResponsableLegalTableau(std::span<const uint32_t> ATableauRelationsEleveResponsable,
                                    uint32_t AResponsableLegal, TypeOptionOperationTableau AOption) override;
    void ModifierAccesEspaceParents(uint32_t ANumeroRelationEleveResponsable,
                                    bool AAccesEspaceParents) override;
    ComPtr<IResultat>
    ModifierAccesEspaceParentsTableau(std::span<const uint32_t> ATableauRelationsEleveResponsable,
                                      bool AAccesEspaceParents, TypeOptionOperationTableau AOption) override;
    void ReinitialiserDestinatairesBulletinRencontresEtInfosEleve() override;
    void ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves(
        std::span<const uint32_t> ATableauEleves) override;
    void ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables(
        std::span<const uint32_t> ATableauResponsables) override;
    void ReinitialiserAccesEspaceParents() override;
    void Supprimer(uint32_t ANumeroRelationEleveResponsable) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsEleveResponsable,
                                       TypeOptionOperationTableau AOption) override;
    // Every field as given; the table's references are the only check.
    void CreerAvecInfosComplet(uint32_t ANumeroEleve, uint32_t ANumeroResponsable,
                               uint32_t ANumeroLienParente, bool ADestinataireBulletin,
                               bool ADestinataireInfosEleve, bool ADestinataireInfosProfesseur,
                               bool ADestinataireInfosRencontre, uint32_t AResponsableLegal,
                               uint32_t& ANumeroCree) override;
    void ModifierResponsable(uint32_t ANumeroRelationEleveResponsable, uint32_t ANumeroResponsable) override;
    // Both links are re-created with the ranks exchanged (new numbers).
    void PermuterResponsablesLegaux(uint32_t ANumeroEleve, uint32_t AResponsableLegal1,
                                    uint32_t AResponsableLegal2) override;
    ComPtr<IResultat> PermuterResponsablesLegauxDesEleves(std::span<const uint32_t> ANumerosEleves,
                                                          uint32_t AResponsableLegal1,
                                                          uint32_t AResponsableLegal2,
                                                          TypeOptionOperationTableau AOption) override;

private:
    TXiRelationEleveResponsable* Table() const;
    TypeRelationEleveResponsable Lire(uint32_t ANumero) const;
    void ModifierChamp(uint32_t ANumero,
                       const std::function<void(TypeRelationEleveResponsable&)>& AChangement);
    ComPtr<IResultat> Tableau(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation, bool ASuppression = false);
    // Whether the link makes its guardian a full recipient: rank 1, or rank 2 when the pupil has
    // no first legal guardian or the second lives elsewhere.
    bool DestinataireComplet(const TypeRelationEleveResponsable& ALien) const;
    // The recomputation of the recipients, limited to the links of ALiens and the guardians of
    // AResponsables when given.
    void ReinitialiserDestinataires(const std::set<uint32_t>* ALiens,
                                    const std::set<uint32_t>* AResponsables);
};

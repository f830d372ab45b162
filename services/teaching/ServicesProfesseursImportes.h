#pragma once
// The teachers of the administration's staff data (one per individual and base establishment),
// their matches with the base's teachers, and the former teachers that evaluations still name.
// A match copies the imported individual number onto the teacher and its deletion clears it;
// deleting an imported teacher cleans what names it in the other imported tables, all or
// nothing; deleting a former teacher detaches or deletes the evaluations that name him.

#include "declarations/mirrors/ServiceRelationProfesseurProfesseurGEP.h"
#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "services/ServiceBrivel.h"

class TServiceProfesseurGEP : public TServiceBrivel, public virtual IServiceProfesseurGEP {
    TLX_CLASS(TServiceProfesseurGEP, TServiceBrivel)
    TLX_INTERFACES(IServiceProfesseurGEP)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeProfesseurGEP& AProfesseurGEP, uint32_t& ANumeroCree) override;
    // 0 clears the discipline.
    void ModifierDisciplineSconet(uint32_t ANumeroProfesseurGEP, uint32_t ANumeroDiscipline) override;
    void ModifierNom(uint32_t ANumeroProfesseurGEP, const String& ANom) override;
    void ModifierPrenom(uint32_t ANumeroProfesseurGEP, const String& APrenom) override;
    void ModifierTraite(uint32_t ANumeroProfesseurGEP, bool ATraite) override;
    ComPtr<IResultat> ModifierTraiteTableau(std::span<const uint32_t> ATableauProfesseursGEP, bool ATraite,
                                            TypeOptionOperationTableau AOption) override;
    // 0 refused.
    void ModifierEtablissementBase(uint32_t ANumeroProfesseurGEP, uint32_t ANumeroEtablissementBase) override;
    // The imported classes it heads lose their principal teacher, its matches are deleted
    // (ADeleteRelationsGEP) or let go of it, its imported teaching services are deleted, then the
    // row; the first refusal takes everything back.
    void Supprimer(uint32_t ANumeroProfesseurGEP, bool ADeleteRelationsGEP) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauProfesseursGEP, bool ADeleteRelationsGEP,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationProfesseurProfesseurGEP : public TServiceBrivel,
                                                public virtual IServiceRelationProfesseurProfesseurGEP {
    TLX_CLASS(TServiceRelationProfesseurProfesseurGEP, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationProfesseurProfesseurGEP)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // The teacher's individual number is not touched.
    void CreerSurModele(TypeRelationProfesseurProfesseurGEP& ARelationProfesseurProfesseurGEP,
                        uint32_t& ANumeroCree) override;
    // The link, and AIndividuGEP becomes the teacher's individual number.
    void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroProfesseurGEP, const String& AIndividuGEP,
               uint32_t& ANumeroCree) override;
    // The link lets go of its imported teacher, keeping its individual number and its teacher's.
    void DeferencerGEP(uint32_t ANumeroRelationProfesseurProfesseurGEP) override;
    // Its summary counts no element done.
    ComPtr<IResultat> DeferencerGEPTableau(std::span<const uint32_t> ATableauRelations,
                                           TypeOptionOperationTableau AOption) override;
    // The link, and its teacher's individual number becomes empty.
    void Supprimer(uint32_t ANumeroRelationProfesseurProfesseurGEP) override;
    // Its summary counts no element done.
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;

private:
    // The teacher's individual number set, when the teacher can be read.
    void DonnerNumeroIndividu(uint32_t AProfesseur, const String& ANumeroIndividu);
};

class TServiceProfesseurHistorique : public TServiceBrivel, public virtual IServiceProfesseurHistorique {
    TLX_CLASS(TServiceProfesseurHistorique, TServiceBrivel)
    TLX_INTERFACES(IServiceProfesseurHistorique)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // The table refuses a second former teacher of the same names.
    void Creer(const String& ANom, const String& APrenom, uint32_t ANumeroCivilite, uint32_t& ANumeroCree) override;
    // The competence and sub-item evaluations he made go to the administration, his historical
    // evaluations are deleted (an element refused there is passed over), then the row: still
    // named elsewhere, the whole deletion is taken back.
    void Supprimer(uint32_t ANumeroProfesseurHistorique) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauProfesseursHistoriques,
                                       TypeOptionOperationTableau AOption) override;
};

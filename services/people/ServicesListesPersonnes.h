#pragma once
// The reference lists that staff, teachers, guardians, establishments and addresses point to:
// staff and teacher functions, kinds of establishment, teacher grades, kinship links and
// countries. A deletion first detaches the rows that name the deleted one, each through its own
// service, in one transaction. The functions, kinds and grades the base was made with are
// protected by their tables: neither renamed nor deleted. Kinship links and countries have no
// protected rows.

#include "declarations/references/ServicesFonctionsPersonnel.h"
#include "declarations/references/ServicesReferences.h"
#include "services/people/ServicesPersonnes.h"

class TServiceFonctionPersonnel : public TServiceBrivel, public virtual IServiceFonctionPersonnel {
    TLX_CLASS(TServiceFonctionPersonnel, TServiceBrivel)
    TLX_INTERFACES(IServiceFonctionPersonnel)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeFonctionPersonnel& AFonctionPersonnel, uint32_t& ANumeroCree) override;
    void Creer(const String& ANom, TypeGenreFonctionPersonnel AGenreFonction, uint32_t& ANumeroCree) override;
    void ModifierTousLesChamps(uint32_t ANumeroFonctionPersonnel,
                               TypeOrigineCreationFonctionPersonnel AOrigineCreation, const String& ANom,
                               TypeGenreFonctionPersonnel AGenreFonction) override;
    void ModifierNom(uint32_t ANumeroFonctionPersonnel, const String& ANom) override;
    void ModifierGenre(uint32_t ANumeroFonctionPersonnel, TypeGenreFonctionPersonnel AGenreFonction) override;
    void Supprimer(uint32_t ANumeroFonctionPersonnel) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauFonctionsPersonnel,
                                       TypeOptionOperationTableau AOption) override;

private:
    // A kind a peer sent beyond its enumeration would be stored as one no reader knows.
    static void VerifierGenres(TypeOrigineCreationFonctionPersonnel AOrigineCreation,
                               TypeGenreFonctionPersonnel AGenreFonction);
};

class TServiceFonctionProf : public TServiceBrivel, public virtual IServiceFonctionProf {
    TLX_CLASS(TServiceFonctionProf, TServiceBrivel)
    TLX_INTERFACES(IServiceFonctionProf)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeFonctionProf& AFonctionProf, uint32_t& ANumeroCree) override;
    void Creer(TypeOrigineCreationFonctionProf AOrigineCreation, const String& ALibelle,
               uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroFonctionProf, const String& ALibelle) override;
    void Supprimer(uint32_t ANumeroFonctionProf) override;
};

class TServiceGenreEtablissement : public TServiceBrivel, public virtual IServiceGenreEtablissement {
    TLX_CLASS(TServiceGenreEtablissement, TServiceBrivel)
    TLX_INTERFACES(IServiceGenreEtablissement)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeGenreEtablissement& AGenreEtablissement, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroGenreEtablissement, const String& ALibelle) override;
    // Its establishments move to the empty kind first.
    void Supprimer(uint32_t ANumeroGenreEtablissement) override;
};

class TServiceGrade : public TServiceBrivel, public virtual IServiceGrade {
    TLX_CLASS(TServiceGrade, TServiceBrivel)
    TLX_INTERFACES(IServiceGrade)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeGrade& AGrade, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroGrade, const String& ALibelle) override;
    void Supprimer(uint32_t ANumeroGrade) override;
};

class TServiceLienParente : public TServiceBrivel, public virtual IServiceLienParente {
    TLX_CLASS(TServiceLienParente, TServiceBrivel)
    TLX_INTERFACES(IServiceLienParente)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeLienParente& ALienParente, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelleLong, uint32_t& ANumeroCree) override;
    void ModifierLibelleLong(uint32_t ANumeroLienParente, const String& ALibelleLong) override;
    void ModifierLibelleCourt(uint32_t ANumeroLienParente, const String& ALibelleCourt) override;
    void ModifierCodeSconet(uint32_t ANumeroLienParente, const String& ACodeSconet) override;
    void Supprimer(uint32_t ANumeroLienParente) override;
};

class TServicePays : public TServiceBrivel, public virtual IServicePays {
    TLX_CLASS(TServicePays, TServiceBrivel)
    TLX_INTERFACES(IServicePays)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(const String& ANom, const String& ANationalite, const String& ACode,
               uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroPays, const String& ANom) override;
    void ModifierNationalite(uint32_t ANumeroPays, const String& ANationalite) override;
    void ModifierCode(uint32_t ANumeroPays, const String& ACode) override;
    // Cleared everywhere it is named (addresses, pupils, imported pupils and guardians, teachers)
    // before the row goes.
    void Supprimer(uint32_t ANumeroPays) override;
};

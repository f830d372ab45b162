#pragma once
// The external file store: files kept beside a school base, each under the root folder of its
// kind, described by one row of the external file table (kind, relative name, size, MD5). The
// record and the file change together; before an existing file changes, while the base journals
// nothing, its content is kept once in "_SysTransaction" under the main root folder (named by
// the row's decimal ident), so that RollBack can put it back. Inside a transaction of the base,
// every file written, moved or removed is put back as it was when the transaction is rolled
// back, with the rows.
//
// Every path goes through one rule (tables/establishment/CheminFichierExterne.h): a name from a
// caller that is refused, or a kind the configuration does not know, gives "Contexte d'appel
// incorrect" before anything changes; a stored row whose name is refused touches no file and
// reports the operation's code (read 2, write 7, rename 8, delete 9).
//
// TServiceFichierExterne is registered local-only: peers are refused, the server's services
// call it. TServiceFichierExterneServeur answers the one read that clients may invoke.

#include "services/ServiceBrivel.h"
#include "services/documents/ServiceBrv_FichierExterne.h"

struct IControleBase;
class TXiFichierExterne;

class TServiceFichierExterne : public TServiceBrivel, public virtual IServiceFichierExterne {
    TLX_CLASS(TServiceFichierExterne, TServiceBrivel)
    TLX_INTERFACES(IServiceFichierExterne)
public:
    TServiceFichierExterne(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase, TXiFichierExterne* ATable,
                           IControleBase* AControleBase);
    void DeclarerProxies() override;

    void CreerFichier(const String& ANomFichierRelatif, uint32_t AGenre, TFluxSerialisable* AStream,
                      uint32_t& ANumeroCree) override;
    void CreerEnregistrement(const String& ANomFichierRelatif, uint32_t AGenre, int64_t ATaille,
                             const String& ACheckSum, uint32_t& ANumeroCree) override;
    void CreerEnregistrementFichier(const String& ANomFichierRelatif, uint32_t AGenre, TFluxSerialisable* AStream,
                                    uint32_t& ANumeroCree) override;
    void ModifierNomFichier(uint32_t ANumeroFichierExterne, const String& ANomFichierRelatif) override;
    void ModifierFichier(uint32_t ANumeroFichierExterne, TFluxSerialisable* AStream,
                         bool AFichierPhysiqueSeulement) override;
    bool ModifierEnregistrement(uint32_t ANumeroFichierExterne, TFluxSerialisable* AStream) override;
    bool RenommerFichierPhysique(const String& AAncienFichierRelatif, const String& ANouveauFichierRelatif,
                                 uint32_t AGenre) override;
    void GestionFichierPhysiqueAbsent(uint32_t ANumeroFichierExterne) override;
    void SupprimerFichier(uint32_t ANumeroFichierExterne, bool AAccepteFichierPhysiqueAbsent) override;
    bool SupprimerFichierPhysique(uint32_t ANumeroFichierExterne) override;
    void SupprimerArticle(uint32_t ANumeroFichierExterne) override;
    void SupprimerFichiersObsoletes() override;
    void SupprimerRollBackInformations() override;
    void RollBack() override;
    void GetStreamFichier(uint32_t ANumeroFichierExterne, TFluxSerialisable*& AStream) override;

    // Called with the relative name and the stream before every write of a file's content.
    virtual void AvantEcritureFichier(const String& ANomFichierRelatif, TFluxSerialisable* AStream);

    TXiFichierExterne* Table() const { return FTable; }
    // The rollback folder; empty when the configuration has no main root folder.
    String RepertoireRollBack() const;

private:
    // The full path of a name of a kind, by the one rule; empty when refused.
    String CheminDe(uint32_t AGenre, const String& ANomRelatif) const;
    // The same for a caller's name: refused names and unknown kinds raise.
    String CheminDemande(uint32_t AGenre, const String& ANomRelatif) const;
    // The content kept for the rollback copy (null while the base journals, or unreadable).
    std::unique_ptr<TFluxSerialisable> ContenuAvantChangement(uint32_t ANumero);
    void SauverCopieRollBack(uint32_t ANumero, TFluxSerialisable* AContenu);
    // Inside a transaction of the base, what the file at the path is before it changes, and a
    // move of a file, put back if the transaction is rolled back.
    void NoterAvantChangement(const String& AChemin);
    void NoterRenommage(const String& AAncien, const String& ANouveau);

    TXiFichierExterne* FTable;
    ComPtr<IControleBase> FControleBase;
};

class TServiceFichierExterneServeur : public TServiceBrivel, public virtual IServiceFichierExterneServeur {
    TLX_CLASS(TServiceFichierExterneServeur, TServiceBrivel)
    TLX_INTERFACES(IServiceFichierExterneServeur)
public:
    TServiceFichierExterneServeur(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase,
                                  TXiFichierExterne* ATable);
    void DeclarerProxies() override;

    void GetStreamFichierServeur(uint32_t ANumeroFichierExterne, TFluxSerialisable*& AStream) override;

private:
    TXiFichierExterne* FTable;
};

// The content of a record's file, as a new stream (the caller's); the codes of the store.
TFluxSerialisable* LireFichierExterne(TXiFichierExterne* ATable, uint32_t ANumero);

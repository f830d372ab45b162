#pragma once
// The descriptions of the streams the server's stream managers serve (GestionnairesFlux.h):
// a client asks for the base in service (whole, or as a minimal stream against the digests of
// its copy), sends a whole base to replace it, moves one user's parameter file either way, or
// asks for an archived base. Each travels in the transfer orders; the server answers some with
// a produced information. Counts and sizes read from a peer are bounded before anything is
// allocated.

#include "server/transfers/TransfertFlux.h"
#include "storage/GestionSqueletteNetBase.h"

#include <vector>

// Bounds of what a peer's description may hold.
inline constexpr int32_t TailleMaxEmpreintesFlux = 64 * 1024 * 1024;
inline constexpr int32_t NombreMaxNomsFlux = 4096;

// The client asks for the base in service. Form: SansCompression; i32 n, n bytes of digests
// (none when 0); i32 m, m strings.
class TInfosProductionFluxNetBase : public TInfosFlux {
    TLX_CLASS(TInfosProductionFluxNetBase, TInfosFlux)
public:
    using TInfosFlux::TInfosFlux;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void GetLibelleTransfert(String& ALibelle) override;

    TBytes Empreintes;                // the digest list of the client's copy; empty: the whole base
    std::vector<String> NomsAIgnorer; // stored tables left out
};

// The server's answer: SansCompression; string NomFichier; bool FluxMinimal.
class TInfosFluxNetBaseProduit : public TInfosFlux {
    TLX_CLASS(TInfosFluxNetBaseProduit, TInfosFlux)
public:
    using TInfosFlux::TInfosFlux;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    String NomFichier;
    bool FluxMinimal = false;
};

// The client sends a whole base: SansCompression; i32 m, m strings; bool AvecFichiersExternes.
class TInfosExploitationFluxNetBase : public TInfosFlux {
    TLX_CLASS(TInfosExploitationFluxNetBase, TInfosFlux)
public:
    using TInfosFlux::TInfosFlux;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void GetLibelleTransfert(String& ALibelle) override;

    std::vector<String> NomsDonnees;
    bool AvecFichiersExternes = false; // the external files follow the base in the stream
};

// One user's parameter file, either way. Form (no SansCompression byte): bool EstProfesseur;
// i32 NumeroUtilisateur; i32 NumeroProfesseur; i32 Produit; i32 GenreBase; string NomBase.
class TInfosFluxParametresUtilisateur : public TInfosFlux {
    TLX_CLASS(TInfosFluxParametresUtilisateur, TInfosFlux)
public:
    using TInfosFlux::TInfosFlux;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void GetLibelleTransfert(String& ALibelle) override;

    bool EstProfesseur = false;
    uint32_t NumeroUtilisateur = 0;
    uint32_t NumeroProfesseur = 0;
    TypeProduitVeltrane Produit = PVQ_NONASSIGNE;
    TypeGenreBaseDemandee GenreBase = GBD_Nul;
    String NomBase;
};

// The client asks for an archived base: SansCompression; string CheminArchive; i32 GenreBase.
class TInfosProductionFluxBaseArchivee : public TInfosFlux {
    TLX_CLASS(TInfosProductionFluxBaseArchivee, TInfosFlux)
public:
    using TInfosFlux::TInfosFlux;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void GetLibelleTransfert(String& ALibelle) override;

    String CheminArchive;
    TypeGenreBaseDemandee GenreBase = GBD_Nul;
};

// The server's answer: SansCompression; string NomFichier; string DateArchive
// ("dd/mm/yyyy hh:mm").
class TInfosFluxBaseArchiveProduit : public TInfosFlux {
    TLX_CLASS(TInfosFluxBaseArchiveProduit, TInfosFlux)
public:
    using TInfosFlux::TInfosFlux;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    String NomFichier;
    String DateArchive;
};

TLX_RESOURCESTRING(InfosFluxServeur, RS_TransfertBase, u"Transfert de la base en cours ...")
TLX_RESOURCESTRING(InfosFluxServeur, RS_TransfertParametresUtilisateur,
                   u"Transfert des paramètres utilisateur en cours ...")

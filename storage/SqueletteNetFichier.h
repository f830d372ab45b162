#pragma once
// The skeleton of a base file: the file cut into named elements (the parameters, one element
// per DATA section, the journal), each with its position, its length and, cut into blocks of a
// fixed size, the digest of every block. The base-file reader builds it while it walks a file
// without decoding anything (TNetDatabaseFormatter::ConstruireSquelette); a client that holds
// an older copy is then sent only what differs.
//
//   element      kind                from                       to
//   "PARAMETRES" GES_ParametresBase  the "PARAM" marker         the end of the parameters
//   <NomDonnee>  GES_NetDonnee       its "DATA" marker          the end of its content
//   "COMMANDES"  GES_Commandes       the first "CMD" marker     the end of the last command
//                                    (no blocks)
//
// The two headers are kept apart, as records.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/Set.h"
#include "storage/NetDatabaseFormatter.h"

#include <memory>
#include <vector>

class TStream;

enum TypeGenreElementSquelette : uint8_t {
    GES_EnteteNetFichier,
    GES_EnteteNetBase,
    GES_ParametresBase,
    GES_NetDonnee,
    GES_Commandes
};
TLX_ENUM(TypeGenreElementSquelette, GES_EnteteNetFichier, GES_EnteteNetBase, GES_ParametresBase, GES_NetDonnee,
         GES_Commandes)
using TypeGenresElementSquelette = TSet<TypeGenreElementSquelette>;

// One block of an element.
struct TypeInfosDonneesBrute {
    int32_t Ordre = 0;  // block number from 0
    TBytes Empreinte;   // the block's digest
    int64_t Debut = 0;  // offset of the block in its element
    int64_t Taille = 0; // its length
};

// Cuts the bytes of an element into blocks and gives each block's digest.
struct IDecoupeurDonneesBrutes : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{D1423AF5-8F23-4BE3-A396-CF9C674EF442}");
    virtual int32_t TailleEmpreinte() = 0;
    // The element of ATaille bytes from ADebut in the stream (its position is restored).
    virtual void DecouperDonnees(TypeGenreElementSquelette AGenre, TStream* AFlux, int64_t ADebut, int64_t ATaille,
                                 std::vector<TypeInfosDonneesBrute>& ABlocs) = 0;
};

// Blocks of a fixed size (the last one shorter), SHA-256 digests of 32 bytes.
class TDecoupeurDonneesBrutesStandard : public TObjetInterfacable, public virtual IDecoupeurDonneesBrutes {
    TLX_CLASS(TDecoupeurDonneesBrutesStandard, TObjetInterfacable)
    TLX_INTERFACES(IDecoupeurDonneesBrutes)
public:
    // The server's blocks.
    static constexpr int64_t cTailleBlocServeur = 32768;

    // Reference-counted.
    explicit TDecoupeurDonneesBrutesStandard(int64_t ATailleBloc);

    int32_t TailleEmpreinte() override { return 32; }
    void DecouperDonnees(TypeGenreElementSquelette AGenre, TStream* AFlux, int64_t ADebut, int64_t ATaille,
                         std::vector<TypeInfosDonneesBrute>& ABlocs) override;
    int64_t TailleBloc() const { return FTailleBloc; }

private:
    int64_t FTailleBloc;
};

class TElementSquelette {
public:
    // The blocks are cut when a splitter is given.
    TElementSquelette(const String& ANom, IDecoupeurDonneesBrutes* ADecoupeur, TStream* AFlux, int64_t ATaille,
                      int64_t ADebut, TypeGenreElementSquelette AGenre);

    int64_t FDebut;
    int64_t FTaille;
    String FNom;
    TypeGenreElementSquelette FGenre;
    std::vector<TypeInfosDonneesBrute> FInfosDonneesBrute;

    int32_t NombreEmpreintes() const { return int32_t(FInfosDonneesBrute.size()); }
};

class TSqueletteNetFichier {
public:
    TypeEnteteNetFichier FEnteteNetFichier{};
    bool FGestionEnteteNetBase = false;
    TypeEnteteNetBase FEnteteNetBase{};
    std::vector<std::unique_ptr<TElementSquelette>> FElementsSquelette; // in file order
    uint32_t FTailleEmpreinte = 0;

    // All elements for an empty set, else those of the kinds in the set.
    int32_t GetNombreElements(TypeGenresElementSquelette AGenres = {}) const;
    void AjouterElement(std::unique_ptr<TElementSquelette> AElement) { FElementsSquelette.push_back(std::move(AElement)); }
    TElementSquelette* GetElement(int32_t APosition) const { return FElementsSquelette.at(size_t(APosition)).get(); }
    uint32_t TailleEmpreinte() const { return FTailleEmpreinte; }
};

// Told each element by the base-file reader while it walks a file; adds the elements and moves
// the stream past their contents.
class TConstructeurSquelette {
public:
    TConstructeurSquelette(TSqueletteNetFichier* ASquelette, IDecoupeurDonneesBrutes* ADecoupeur);

    void GererEnteteFichier(const TypeEnteteNetFichier& AEnteteFichier, bool AGestionEnteteNetBase,
                            const TypeEnteteNetBase& AEnteteNetBase);
    // The element "PARAMETRES": from AStart, AHeaderSize + ASize long.
    void GererParametresBase(IFormatter* AFormateur, int64_t ASize, int64_t AHeaderSize, int64_t AStart);
    // An element named after the block, from the marker's position to the end of its content.
    void GererNetDonnee(IFormatter* AFormateur, const String& ANom, int64_t ADataSize, int64_t AHeaderSize,
                        int64_t AHeaderPosition);
    // The element "COMMANDES" is created by the first command and extended by each next one.
    void GererCommande(IFormatter* AFormateur, int64_t ACommandSize, int64_t AHeaderSize, int64_t AHeaderPosition);

    // Where the marker just probed begins (set by the reader before each probe).
    void SetPositionSignature(int64_t APosition) { FPositionSignature = APosition; }

private:
    TSqueletteNetFichier* FSquelette;
    ComPtr<IDecoupeurDonneesBrutes> FDecoupeurDonneesBrutes;
    int64_t FPositionSignature = 0;
    TElementSquelette* FElementCommandes = nullptr;
};

// The skeleton of the whole file the formatter reads (positioned anywhere; its position is
// restored). A file that cannot be walked raises, as reading it would.
std::unique_ptr<TSqueletteNetFichier> ConstruireSquelette(TNetDatabaseFormatter* AFormateur,
                                                          IDecoupeurDonneesBrutes* ADecoupeur);

// A copy of elements of the file that ASource reads, into ADestination: the kinds asked (all
// for an empty set), without the DATA sections named in AExclus. The file header when asked,
// then the base header with the count of DATA sections copied, then the elements' bytes in
// file order. A copy shorter than its element raises EExceptionEcritureFichier.
void EcrireCopiePartielle(TNetDatabaseFormatter* ASource, const TSqueletteNetFichier& ASquelette, IFormatter* ADestination,
                       const std::vector<String>& AExclus, TypeGenresElementSquelette AGenres = {});

namespace squelette_messages {
inline constexpr const char16_t* SParametres = u"PARAMETRES";
inline constexpr const char16_t* SCommandes = u"COMMANDES";
inline constexpr const char16_t* SCopieIncomplete = u"Copie partielle : élément %s incomplet";
} // namespace squelette_messages

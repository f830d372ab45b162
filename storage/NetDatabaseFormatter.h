#pragma once
// The single-file base format: one base is one file.
//
//   offset  size  field
//   0       2     Signature (Word): the format variant, 5715 for every file written here
//   2       1     VersionFichier 1
//   3       1     SousVersionFichier 1
//   4       256   NomApplication: a length byte and 255 ANSI characters (unused bytes 0)
//   260     16    NoVersion, NoSousVersion, NoRelease, NoSousRelease (Cardinals)
//   276     4     NombreNetDonnees (Integer): the DATA sections that follow
//   280     39    IdentifiantBase: a length byte and 38 ANSI characters
//   319     1     padding
//   320           string "PARAM" | int32 S | S bytes: the parameter blocks (the file object's)
//                 per block: string "DATA" | string NomDonnee | string class name | int32 S |
//                            S bytes: the block in TFSComplet
//                 the journal, to the end: string "CMD" | int32 S | S bytes: one command
//
// A string is its Integer byte count and its bytes (the variant's encoding). Sizes are written
// as 0 and fixed up once the content is written. A file whose VersionFichier/SousVersionFichier
// are 1/0 carries only the Integer NombreNetDonnees as its base header (4 bytes); a variant
// without base header (Tlx 14) has none.
//
// The variants differ by their signature, the product whose layouts they hold, their text
// encoding and their base header; only the first (TNetFormatterBrv22) writes.

#include "data/persistence/NetFormatter.h"
#include "foundation/product/NetVersion.h"
#include "foundation/text/ChaineCourte.h"

#include <utility>
#include <vector>

class Exception;
class TConstructeurSquelette;
class TNetBase;
class TPointerStream;
class TStream;

#pragma pack(push, 1)
struct TypeEnteteNetFichier {
    uint16_t Signature;
    uint8_t VersionFichier;
    uint8_t SousVersionFichier;
    TypeNetVersion VersionBase;
};
struct TypeEnteteNetBase {
    int32_t NombreNetDonnees;
    TypeChaineCourteAnsi<38> IdentifiantBase;
    uint8_t Remplissage;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetVersion) == 272 && sizeof(TypeEnteteNetFichier) == 276 &&
              sizeof(TypeEnteteNetBase) == 44);

// What the format asks of the base file object it works for: the net base that receives what
// is read, the blocks it writes, and the parameter blocks of the PARAM section.
struct IFichierNetBaseSections : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{5B0C7E3A-92D4-4E61-A0F8-3C7B1D2E9A45}");
    virtual TNetBase* GetNetBase() = 0;
    virtual int32_t NombreNetDonneesEnregistrees() = 0;
    virtual void LireParametres(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) = 0;
    virtual void EcrireParametres(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) = 0;
};

// Copies the file a formatter reads, leaving out some DATA sections: the headers (the base
// header counting the sections copied), then the remaining sections byte for byte.
struct INetFormatterMonoFichier : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{D8AE344D-0C41-4DD1-A594-E9D5D837969B}");
    // False when the file cannot be walked; ADestination then holds what was copied.
    virtual bool CopierSansNetDonnees(const std::vector<String>& AExclus, TStream* ADestination) = 0;
};

class TNetDatabaseFormatter : public TNetFormatter, public virtual INetFormatterMonoFichier {
    TLX_CLASS(TNetDatabaseFormatter, TNetFormatter)
    TLX_INTERFACES(INetFormatterMonoFichier)
public:
    using TNetFormatter::TNetFormatter;

    // The headers then the PARAM section. A short header, a missing PARAM marker or a PARAM
    // size that differs from what the parameters read raise EExceptionLectureStream
    // "LireEnteteFichier %s : Erreur chargement".
    void LireEnteteFichier(ComPtr<IResultat>& AResultat) override;
    // True past the "DATA" marker. When there is none, the sections read must number
    // NombreNetDonnees (variants with a base header), else EExceptionLectureStream.
    bool DonneeSuivante() override;
    // An unknown name is skipped by its size with a warning; a block's read errors are the
    // result; a content size that differs raises EExceptionLectureStream. The block reads no
    // further than its section. In a base read from its own file by a variant that keeps them
    // (GardeTablesCoupees), a table whose section ends before its articles do (a section cut
    // short: the read runs out of its bytes) keeps the rows read before the cut, has its initial
    // rows and post-read converters, and the read goes on with the next section; the result is
    // the error SSectionCoupee. A section too short for the table's header,
    // bytes the table cannot take (a broken canary), another block's failure, or a base read
    // from a stream (sent by a client, or to one) raise as before.
    void LireNetDonnee(TCustomNetDonnee*& ANetDonnee, ComPtr<IResultat>& AResultat) override;
    // The tables' sections read cut short since the headers were read.
    int32_t SectionsCoupees() const { return FSectionsCoupees; }
    bool CommandeSuivante() override;
    void LireCommande(std::unique_ptr<TCommandeModification>& ACommande,
                      ComPtr<IResultat>& AResultat) override;
    // A failure to write or to fix up a size raises EExceptionEcritureFichier.
    void EcrireEnteteFichier(ComPtr<IResultat>& AResultat) override;
    // A block's serialisation error becomes the result; the section stays with its size.
    void EcrireNetDonnee(TCustomNetDonnee* ANetDonnee, ComPtr<IResultat>& AResultat) override;
    void EcrireCommande(TCommandeModification* ACommande, ComPtr<IResultat>& AResultat) override;
    int32_t LireVersion(TypeVersion& AVersion, TypeProduitVeltrane& AProduit) override;
    // Through the file's skeleton (SqueletteNetFichier.h); the stream position is kept.
    bool CopierSansNetDonnees(const std::vector<String>& AExclus, TStream* ADestination) override;

    // The variant.
    virtual uint16_t Signature() const { return 0; }
    // A table whose section is cut short keeps its rows (see LireNetDonnee): the school bases'
    // variants; elsewhere the read is refused.
    virtual bool GardeTablesCoupees() const { return false; }
    virtual bool GestionEnteteNetBase() const { return true; }
    virtual TypeProduitVeltrane ProduitFormat() const { return PVQ_NONASSIGNE; }

    const TypeEnteteNetFichier& EnteteFichier() const { return FEnteteFichier; }
    const TypeEnteteNetBase& EnteteBase() const { return FEnteteBase; }

    // The version a header holds (the low byte of each number, and the application name).
    static TypeVersion VersionDeEntete(const TypeEnteteNetFichier& AEntete);

    // While a builder is set the readers apply nothing to the net base: the builder is told the
    // headers and each element, and the contents are skipped (ConstruireSquelette,
    // SqueletteNetFichier.h). Not owned.
    void SetConstructeurSquelette(TConstructeurSquelette* AConstructeur) { FConstructeur = AConstructeur; }

    // An image whose first bytes left the stream already, written to its file while the rest
    // is made: the stream holds the image from Debut on. A size written after its contents
    // (header parameters, DATA sections: the only bytes a write goes back to) whose place lies
    // before Debut is kept in Differees, for the file to write once the rest is there.
    struct TFenetre {
        int64_t Debut = 0;
        std::vector<std::pair<int64_t, int32_t>> Differees;
    };
    // Not owned; nil: the stream holds the whole image.
    void SetFenetre(TFenetre* AFenetre) { FFenetre = AFenetre; }

private:
    IFichierNetBaseSections* Sections();
    TNetBase* NetBase();
    // Writes 0 at the current position and returns where, in the image.
    int64_t DebuterTaille();
    // Writes the bytes since APosition + 4 as the size at APosition; raises
    // EExceptionEcritureFichier when the stream does not follow.
    void TerminerTaille(int64_t APosition);
    void EcrireOuEchouer(const void* AOctets, int32_t ATaille);
    void EcrireChaineOuEchouer(const String& ATexte);
    // After a read failure of the block of the section that starts at ADebut in ASection: true
    // when it is a table that keeps the rows read (see LireNetDonnee).
    bool GarderLignesSectionCoupee(TCustomNetDonnee* ADonnee, const String& ANom, TPointerStream* ASection,
                                   int64_t ADebut, const Exception& AErreur, ComPtr<IResultat>& AResultat);

    TypeEnteteNetFichier FEnteteFichier{};
    TypeEnteteNetBase FEnteteBase{};
    int32_t FNombreNetDonneesLues = 0;
    TConstructeurSquelette* FConstructeur = nullptr;
    TFenetre* FFenetre = nullptr;
    int32_t FSectionsCoupees = 0;
};

// UTF-8, or the system's ANSI code page.
TEncoding* EncodageVariante(bool AAnsi);

// The families of layouts: they differ by the stored names older files used.
// The common school-data family's bases: names read as they stand.
class TCustomNetDataBaseFormatterBrv : public TNetDatabaseFormatter {
    TLX_CLASS(TCustomNetDataBaseFormatterBrv, TNetDatabaseFormatter)
public:
    using TNetDatabaseFormatter::TNetDatabaseFormatter;
};

// This product's bases: names of files below 16, then below 20, read under today's names
// (compared without regard to case). TraduireNomStockeTlx is the rule.
class TCustomNetDataBaseFormatterTlx : public TNetDatabaseFormatter {
    TLX_CLASS(TCustomNetDataBaseFormatterTlx, TNetDatabaseFormatter)
public:
    using TNetDatabaseFormatter::TNetDatabaseFormatter;
    void TraduireNomNetDonnee(const String& ANom, const TypeVersion& AVersion, String& ANomTraduit) override;
};

// The marks product's bases: names of files below 12, then below 20.
class TCustomNetDataBaseFormatterVrt : public TNetDatabaseFormatter {
    TLX_CLASS(TCustomNetDataBaseFormatterVrt, TNetDatabaseFormatter)
public:
    using TNetDatabaseFormatter::TNetDatabaseFormatter;
    void TraduireNomNetDonnee(const String& ANom, const TypeVersion& AVersion, String& ANomTraduit) override;
};

// The name under which a stored table of a file of that version is read today.
String TraduireNomStockeTlx(const String& ANom, const TypeVersion& AVersion);
String TraduireNomStockeVrt(const String& ANom, const TypeVersion& AVersion);

// The variants. The class methods give each its signature, product and encoding.
#define TLX_VARIANTE_FORMAT(Nom, Parent, ASignature, AProduit, AAnsi, AEnteteBase)                            \
    class Nom : public Parent {                                                                               \
        TLX_CLASS(Nom, Parent)                                                                                \
    public:                                                                                                   \
        using Parent::Parent;                                                                                 \
        static constexpr uint16_t SignatureFormat = ASignature;                                               \
        uint16_t Signature() const override { return ASignature; }                                            \
        bool GestionEnteteNetBase() const override { return AEnteteBase; }                                    \
        bool GardeTablesCoupees() const override { return true; }                                             \
        TypeProduitVeltrane ProduitFormat() const override { return AProduit; }                               \
        static bool Accepte(TClasseNetFormatter, uint16_t S, const String&, IBinaryFormatter*) {              \
            return S == ASignature;                                                                           \
        }                                                                                                     \
        static TEncoding* GetEncodageParDefaut(TClasseNetFormatter) {                                         \
            return EncodageVariante(AAnsi);                                                                   \
        }                                                                                                     \
        static TypeProduitVeltrane GetProduitEcriture(TClasseNetFormatter) { return AProduit; }               \
    };

TLX_VARIANTE_FORMAT(TNetFormatterBrv22, TCustomNetDataBaseFormatterBrv, 5715, PVQ_BRIVEL, false, true)
TLX_VARIANTE_FORMAT(TWinFormatterTlx16, TCustomNetDataBaseFormatterTlx, 4165, PVQ_TLX, false, true)
TLX_VARIANTE_FORMAT(TWinFormatterTlx15, TCustomNetDataBaseFormatterTlx, 3340, PVQ_TLX, true, true)
TLX_VARIANTE_FORMAT(TWinFormatterTlx14, TCustomNetDataBaseFormatterTlx, 3339, PVQ_TLX, true, false)
TLX_VARIANTE_FORMAT(TVrtFormatterVRTMonoFichier, TCustomNetDataBaseFormatterVrt, 2896, PVQ_VARENTA, false, true)
#undef TLX_VARIANTE_FORMAT

// The school base's layouts, in the order recognition tries them (the older ones are only
// recognised: their version and product are reported); writes TNetFormatterBrv22.
class TListeNetFormatterClassBrv : public TListeNetFormatterClass {
    TLX_CLASS(TListeNetFormatterClassBrv, TListeNetFormatterClass)
public:
    void DeclarerClasses() override;
};

namespace net_database_messages {
inline constexpr const char16_t* SMarqueurParametres = u"PARAM";
inline constexpr const char16_t* SMarqueurDonnee = u"DATA";
inline constexpr const char16_t* SLireEnteteErreur = u"LireEnteteFichier %s : Erreur chargement";
inline constexpr const char16_t* SDifferenceTaille = u"Différence de taille écrite et lue de la netdonnee %s";
inline constexpr const char16_t* SNombreTablesLues = u"Nombre de tables lues inférieur au nombre de tables écrites";
// A warning: a block a later version dropped is skipped.
inline constexpr const char16_t* SDonneeInconnue =
    u"La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)";
inline constexpr const char16_t* SEcritureEntete = u"Erreur d'écriture de l'entête du fichier %s";
// A table's section cut short: its name, the rows kept, the articles its header announces, the
// read's failure.
inline constexpr const char16_t* SSectionCoupee =
    u"Section de la netdonnee %s coupée : %d articles gardés sur les %d annoncés (%s)";
} // namespace net_database_messages

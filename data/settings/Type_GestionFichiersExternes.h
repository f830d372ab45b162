#pragma once
// External files: the description of a kind of external file (its folders and options) and
// the result of an external-file operation with its messages.

#include "foundation/rtl/Set.h"
#include "foundation/serialisation/Resultat.h"

#include <cstdint>

enum TypeOptionGenreFichierExterne : uint8_t {
    OGFEX_ASynchroniser,
    OGFEX_SuppressionFichiersObsoletes,
    OGFEX_APublier
};
TLX_ENUM(TypeOptionGenreFichierExterne, OGFEX_ASynchroniser, OGFEX_SuppressionFichiersObsoletes, OGFEX_APublier)
using TypeOptionsGenreFichierExterne = TSet<TypeOptionGenreFichierExterne>;

class TInfosGenreFichierExterne : public TObject {
    TLX_CLASS(TInfosGenreFichierExterne, TObject)
public:
    uint32_t Genre = 0;
    String RepertoireRacinePrincipal;
    String SousRepertoireGenre;
    TypeOptionsGenreFichierExterne Options;

    // The main root folder joined with the kind's sub-folder.
    String RepertoireRacine() const;
};

// Codes: 0 success, 2 to 9 the failures below, any other an undetermined error.
class TResultatFichierExterne : public TResultat {
    TLX_CLASS(TResultatFichierExterne, TResultat)
public:
    using TResultat::TResultat;
    TResultatFichierExterne(uint8_t ACode, const String& ADetail);

    // The text of the code, with the detail in parentheses when there is one.
    void GetLibelle(String& ALibelle) override;
    bool EstErreur() override { return FCode != 0; }
    // The TResultat part, then the code as an Integer and the detail; reading keeps the low
    // byte of the code.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // Raises a result of that code and detail as the error of its result (EResultat).
    [[noreturn]] static void Lever(uint8_t ACode, const String& ADetail = {});
    static String TexteCode(uint8_t ACode);

    uint8_t Code() const { return FCode; }
    const String& Detail() const { return FDetail; }

private:
    uint8_t FCode = 0;
    String FDetail;
};

// The codes.
inline constexpr uint8_t CodeFichierExterneSucces = 0;
inline constexpr uint8_t CodeFichierExterneIndetermine = 1;
inline constexpr uint8_t CodeFichierExterneInexistant = 2;
inline constexpr uint8_t CodeFichierExterneUtilise = 3;
inline constexpr uint8_t CodeFichierExterneDesynchronise = 4;
inline constexpr uint8_t CodeFichierExterneErreurCopieFlux = 5;
inline constexpr uint8_t CodeFichierExterneArticleInexistant = 6;
inline constexpr uint8_t CodeFichierExterneErreurRepertoires = 7;
inline constexpr uint8_t CodeFichierExterneErreurRenommage = 8;
inline constexpr uint8_t CodeFichierExterneErreurSuppression = 9;

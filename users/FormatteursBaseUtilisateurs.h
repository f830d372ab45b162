#pragma once
// The layouts of the user-base file and its file object. The current layout is the base-file
// format with the signature 341 (NetBaseUtilisateurs.h); every other first Word is the older
// layout, read only:
//
//   four sections, in order: profiles, users, groups, assignments; each
//     u32 version | i32 N | u32 next ident | N records of a fixed size | end mark (u32)
//
//   section       record  version                                   end mark
//   profiles      808     5 (checked per record)                    555
//   users         168     10 (9 read as 10 when the profiles' is 5)  666
//   groups        108     10 (the same)                              666
//   assignments   16      not checked                                555
//
//   profile     0 Ident i32 | 4 Nom CC32 | 70 PortTcpEcoute CC30 | 132 BaseAssociee CC255 |
//               644 PosteHote CC30 | 706 2 padding | 708 AdresseHote (16-byte socket address) |
//               724 82 reserved | 806 Iconifier | 807 DemarrerEnService
//   user        0 Ident i32 | 4 Nom CC32 | 70 login, 68 bytes (older enciphered form) |
//               138 password, 28 bytes | 166 MDPModifiable | 167 AdminPotentiel
//   group       0 Ident i32 | 4 Nom CC32 | 70 Autorisations u8 | 71 Droits, 32 bytes |
//               103 DeconnexionAuto | 104 DelaiDeconnexion u32
//   assignment  Ident | profile ident | group ident | user ident (u32 each)
//
// (CCn: the short string of n characters, 2 + 2n bytes, foundation/text/ChaineCourte.h.) A
// count is checked against the bytes left before any record is read.

#include "storage/FichierNetBase.h"
#include "storage/NetDatabaseFormatter.h"

class TNetBaseUtilisateurs;

class TNetFormatterBaseUtilisateurs : public TNetDatabaseFormatter {
    TLX_CLASS(TNetFormatterBaseUtilisateurs, TNetDatabaseFormatter)
public:
    static constexpr uint16_t SignatureFormat = 341;
    using TNetDatabaseFormatter::TNetDatabaseFormatter;

    // The header's product name must be one the stored base accepts; otherwise
    // EExceptionLectureStream "Fichier profils avec mauvais nom de produit".
    void LireEnteteFichier(ComPtr<IResultat>& AResultat) override;

    uint16_t Signature() const override { return SignatureFormat; }
    TypeProduitVeltrane ProduitFormat() const override { return PVQ_BASEUTILISATEUR; }
    static bool Accepte(TClasseNetFormatter, uint16_t ASignature, const String&, IBinaryFormatter*) {
        return ASignature == SignatureFormat;
    }
    static TypeProduitVeltrane GetProduitEcriture(TClasseNetFormatter) { return PVQ_BASEUTILISATEUR; }
};

class TNetFormatterBaseUtilisateursAncienne : public TNetFormatter {
    TLX_CLASS(TNetFormatterBaseUtilisateursAncienne, TNetFormatter)
public:
    using TNetFormatter::TNetFormatter;

    // Every first Word but 341.
    static bool Accepte(TClasseNetFormatter, uint16_t ASignature, const String&, IBinaryFormatter*) {
        return ASignature != TNetFormatterBaseUtilisateurs::SignatureFormat;
    }
    static TypeProduitVeltrane GetProduitEcriture(TClasseNetFormatter) { return PVQ_BASEUTILISATEUR; }
    // 1.0.0.0.
    int32_t LireVersion(TypeVersion& AVersion, TypeProduitVeltrane& AProduit) override;

    // The sections are counted from 0; a base read from a stream takes the version 1.0.0.0.
    void LireEnteteFichier(ComPtr<IResultat>& AResultat) override;
    bool DonneeSuivante() override { return FSection < 4; }
    // The next section into its table; a wrong version or end mark raises with the section's
    // message and the read stops there.
    void LireNetDonnee(TCustomNetDonnee*& ANetDonnee, ComPtr<IResultat>& AResultat) override;

private:
    TNetBaseUtilisateurs* NetBaseUtilisateurs();
    void LireProfils(TNetBaseUtilisateurs& ABase, ComPtr<IResultat>& AResultat);
    void LireUtilisateurs(TNetBaseUtilisateurs& ABase, ComPtr<IResultat>& AResultat);
    void LireGroupes(TNetBaseUtilisateurs& ABase, ComPtr<IResultat>& AResultat);
    void LireAffectations(TNetBaseUtilisateurs& ABase, ComPtr<IResultat>& AResultat);

    int32_t FSection = 0;
    uint32_t FVersionProfils = 0;
    TypeVersion FVersionReference;
};

// The user base's layouts: the current one writes, the older one is read.
class TListeNetFormatterClassBaseUtilisateurs : public TListeNetFormatterClass {
    TLX_CLASS(TListeNetFormatterClassBaseUtilisateurs, TListeNetFormatterClass)
public:
    void DeclarerClasses() override;
};

// The file object of the user base: ".profils", kept 0600 whatever an older version left; it
// has no companion files.
class TNetFichierParametresUtilisateurs : public TFichierNetBase {
    TLX_CLASS(TNetFichierParametresUtilisateurs, TFichierNetBase)
public:
    static constexpr const char16_t* SExtension = u".profils";
    explicit TNetFichierParametresUtilisateurs(TNetBase* ANetBase) : TFichierNetBase(ANetBase, nullptr, SExtension) {}
    bool GereFichiersAnnexes() override { return false; }

protected:
    bool ConserverDroitsFichier() const override { return false; }
};

namespace formatteurs_utilisateurs_messages {
inline constexpr const char16_t* SMauvaisNomProduit = u"Fichier profils avec mauvais nom de produit";
inline constexpr const char16_t* SVersionProfils = u"Version ProfilServeur inconnue";
inline constexpr const char16_t* SLectureProfils = u"Un problème est survenu lors de la lecture des profils serveur !";
inline constexpr const char16_t* SVersionUtilisateurs = u"Version Utilisateurs inconnue";
inline constexpr const char16_t* SLectureUtilisateurs = u"Un problème est survenu lors de la lecture des utilisateurs !";
inline constexpr const char16_t* SVersionGroupes = u"Version groupe utilisateurs inconnue";
inline constexpr const char16_t* SLectureGroupes = u"Problème de lecture des groupes utilisateurs";
inline constexpr const char16_t* SLectureAffectations = u"Problème de lecture de l'affectation utilisateur";
} // namespace formatteurs_utilisateurs_messages

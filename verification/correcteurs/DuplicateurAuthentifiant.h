#pragma once
// Gives each person of a login record that several people share a record of their own. Every
// person is first detached (a fresh initial record of the same kind, through its own service),
// the shared record is deleted, then each person gets the shared login and password back through
// the service of its kind of person:
//
//   kind of record   pupils, tutors            inspectors, staff          teachers, guardians
//   workspace        ModifierLoginENT           ModifierLoginENT           ModifierAuthentifiantENT
//   CAS              ModifierLoginCAS           ModifierAuthentifiantCAS   ModifierAuthentifiantCAS
//   teacher-side     -                          -                          ModifierAuthentifiantKelvora (teachers)
//   the product's    ModifierLogin, then        ModifierAuthentifiant (whole record), or only the
//                    ModifierMotDePasse         password when the person already holds a match
//
// A login the service refuses is tried again with a number appended (the numbers of one table
// follow each other: "x", "x1", "x12"); after 99 numbered attempts of its own the person keeps its initial
// record and a report line says so. Logins and passwords travel in their enciphered hexadecimal
// form only: no report line holds one.

#include "foundation/rtl/String.h"
#include "tables/people/TableBrv_Authentifiant.h"

#include <cstdint>
#include <map>
#include <vector>

class TBaseXiBrv;

class TDuplicateurAuthentifiant {
public:
    static constexpr int32_t NombreMaxNumerosLogin = 99;

    // Starts afresh at every call; what could not be done is in Rapport.
    void DupliquerLAuthentifiant(uint32_t ANumeroAuthentifiant, TBaseXiBrv* ABaseXiBrv);
    // One line per person left with its initial record; empty when all went well.
    const String& Rapport() const { return FRapport; }

    // The people of each table who referred to the record, by table class name, with the kind of
    // record each had; those whose detachment failed are left out.
    using TGenresParPersonne = std::vector<std::pair<uint32_t, TypeGenreAuthentifiant>>;
    const std::map<String, TGenresParPersonne>& Referencants() const { return FReferencants; }

    // How one table of people is handled (in the source file).
    struct TTablePersonnes;

private:
    void Rassembler(const TTablePersonnes& ATable);
    void Recreer(const TTablePersonnes& ATable);
    bool PossedeDeja(const TTablePersonnes& ATable, uint32_t APersonne, const TypeAuthentifiant& AAuthentifiant) const;

    TBaseXiBrv* FBaseXiBrv = nullptr;
    uint32_t FNumeroAuthentifiant = 0;
    TypeAuthentifiant FAuthentifiant{};
    std::map<String, TGenresParPersonne> FReferencants;
    String FRapport;
};

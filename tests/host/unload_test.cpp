// What a host keeps of the module outlives the module file: objects it had
// the module fill, with their records of calls, and texts the module gave it
// (empty ones too) stay readable, copyable and deletable after the host has
// unloaded the module file. Nothing the module hands over points into the
// module file's memory: texts, names of recorded calls, the classes'
// virtual tables and type information all belong to the model library.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "dtmhost/session.h"

using dtmhost::Session;

namespace {

// Whether the module file is mapped into the process: the loader still
// knows it, or a mapping of the file is listed.
bool moduleFileMapped() {
    if (void* handle = dlopen(DTM_MODULE_FILE, RTLD_NOW | RTLD_NOLOAD)) {
        dlclose(handle);
        return true;
    }
    char* resolved = realpath(DTM_MODULE_FILE, nullptr);
    const std::string path = resolved != nullptr ? resolved : DTM_MODULE_FILE;
    std::free(resolved);
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(path) != std::string::npos) return true;
    return false;
}

struct KeptObject {
    std::unique_ptr<CDDObject> object;
    std::string description;
    std::vector<std::string> calls;
};

struct KeptText {
    CStrPP text;
    std::string expected;
};

std::vector<std::string> callTexts(const CDDObject& object) {
    std::vector<std::string> r;
    for (const CDDCall& call : object.calls()) r.push_back(call.text());
    return r;
}

TEST(Unload, WhatTheHostKeptStaysItsOwnAfterTheModuleFileIsUnloaded) {
    ASSERT_FALSE(moduleFileMapped()) << "another part of the test program holds the module file";
    std::vector<KeptObject> objects;
    std::vector<KeptText> texts;
    {
        Session session(DTM_MODULE_FILE);
        session.start();
        // Every item's attributes, recorded, and its registered skeleton.
        for (const auto& registered : session.host().registeredObjects()) {
            std::unique_ptr<CDDObject> skeleton(registered->clone());
            std::unique_ptr<CDDObject> object(registered->clone());
            object->recordCalls(true);
            session.calculation().calculateAttributes5(session.host().context(), object.get());
            for (std::unique_ptr<CDDObject>* kept : {&object, &skeleton}) {
                std::string description = Session::describe(**kept);
                std::vector<std::string> calls = callTexts(**kept);
                objects.push_back({std::move(*kept), std::move(description), std::move(calls)});
            }
        }
        // The information object's texts, the empty answers among them; the
        // object itself is the module's and goes before the module does.
        std::unique_ptr<IModuleInformation> information(session.module().getInformation());
        ASSERT_NE(information, nullptr);
        for (int index : {0, 1, 2, 3, 5, 15, 10001, 10003, 10007})
            texts.push_back({information->getStandardMenuName(index), {}});
        for (int index = -1; index <= 4; ++index) texts.push_back({information->getSpecialItemName(index), {}});
        texts.push_back({information->getNamedValue("no such name"), {}});
        texts.push_back({information->getVendorName(), {}});
        texts.push_back({information->getDefinedNameList(), {}});
        texts.push_back({information->getModulePath(), {}});
        for (KeptText& kept : texts) kept.expected = kept.text.str();
    }
    ASSERT_FALSE(moduleFileMapped()) << "the module file stayed loaded: the test would prove nothing";

    int recorded = 0;
    for (KeptObject& kept : objects) {
        const CDDDefinition& definition = *kept.object->getcDefinition();
        SCOPED_TRACE(definition.name().str());
        EXPECT_EQ(Session::describe(*kept.object), kept.description);
        EXPECT_EQ(callTexts(*kept.object), kept.calls);
        recorded += kept.calls.empty() ? 0 : 1;
        std::unique_ptr<CDDObject> copy(kept.object->clone());
        EXPECT_EQ(Session::describe(*copy), kept.description);
        std::unique_ptr<CDDObject> sameKind(newObjectOfKind(definition));
        ASSERT_NE(sameKind, nullptr);
        const CDDObject& copied = *copy;
        const CDDObject& made = *sameKind;
        EXPECT_TRUE(typeid(copied) == typeid(made));
        copy.reset();
        kept.object.reset();
    }
    EXPECT_GT(recorded, 1000);

    int emptyTexts = 0;
    for (const KeptText& kept : texts) {
        EXPECT_EQ(kept.text.str(), kept.expected);
        EXPECT_EQ(kept.text.c_str()[kept.text.GetLength()], '\0');
        emptyTexts += kept.text.IsEmpty() ? 1 : 0;
        CStrPP copy = kept.text;
        copy += "+";
        EXPECT_EQ(copy.str(), kept.expected + "+");
    }
    EXPECT_GE(emptyTexts, 5);
}

}  // namespace

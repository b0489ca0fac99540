# Installs the chat animations into a fresh prefix and checks that each effect's files arrived
# where an installed program looks for them.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --component chat_animations
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the install failed: ${result}")
endif()
set(folder ${PREFIX}/share/brevant-nova/videoEffect/animation)
foreach(file love/love.json love/love_big.json santa/santa_center_left.json fireworks/fireworks_top_left.json)
  if(NOT EXISTS ${folder}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
if(EXISTS ${folder}/.drawn)
  message(FATAL_ERROR "the build's stamp was installed")
endif()
file(REMOVE_RECURSE ${PREFIX})
